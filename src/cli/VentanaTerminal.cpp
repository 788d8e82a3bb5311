/*
 * Passes a comparison's report lines to a callback and answers CancelarComparacion from a
 * process-wide flag, set by the SIGINT handler, and from the callback's failure.
 */
#include "cli/VentanaTerminal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t Interrumpido = 0;

extern "C" void AlInterrumpir(int)
{
    Interrumpido = 1;
}

} // namespace

TVentanaTerminal::TVentanaTerminal(std::function<bool(QStringView)> destino)
    : Destino(std::move(destino))
{
    // Cleared before the handler goes in, so a Ctrl+C arriving right after is not wiped out.
    Interrumpido = 0;
    ManejadorAnterior = std::signal(SIGINT, AlInterrumpir);
}

TVentanaTerminal::~TVentanaTerminal()
{
    // SIG_ERR is no handler to put back, so the default one stands in for it.
    std::signal(SIGINT, ManejadorAnterior == SIG_ERR ? SIG_DFL : ManejadorAnterior);
}

void TVentanaTerminal::EstablecerComparando(bool comparando)
{
    if (comparando)
        Diferencias.Reiniciar();
    else if (!Diferencias.HayDiferencias())
        AgregarLineaInforme(0, 0, TDiferenciasInforme::TextoSinDiferencias(), 0);
}

void TVentanaTerminal::AgregarLineaInforme(
    int libro, int capitulo, const QString& texto, int versiculo)
{
    if (!SinSalida && !Destino(texto))
        SinSalida = true;
    Diferencias.RegistrarLinea(libro, capitulo, versiculo);
}

bool TVentanaTerminal::CancelarComparacion() const
{
    return Interrumpida() || SinSalida;
}

bool TVentanaTerminal::Interrumpida() const
{
    return Sellada ? InterrumpidaAlSellar : Interrumpido != 0;
}

bool TVentanaTerminal::Sellar()
{
    InterrumpidaAlSellar = Interrumpido != 0;
    Sellada = true;
    return InterrumpidaAlSellar;
}
