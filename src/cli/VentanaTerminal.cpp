#include "cli/VentanaTerminal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t Interrumpido = 0;

extern "C" void AlInterrumpir(int)
{
    Interrumpido = 1;
}

} // namespace

TVentanaTerminal::TVentanaTerminal(std::function<void(QStringView)> destino)
    : Destino(std::move(destino))
{
    std::signal(SIGINT, AlInterrumpir);
}

void TVentanaTerminal::EstablecerComparando(bool comparando)
{
    Interrumpido = 0;
    if (comparando)
        Diferencias.Reiniciar();
    else if (!Diferencias.HayDiferencias())
        AgregarLineaInforme(0, 0, TDiferenciasInforme::TextoSinDiferencias(), 0);
}

void TVentanaTerminal::AbandonarComparacion()
{
    Interrumpido = 0;
}

void TVentanaTerminal::AgregarLineaInforme(
    int libro, int capitulo, const QString& texto, int versiculo)
{
    Destino(texto);
    Diferencias.RegistrarLinea(libro, capitulo, versiculo);
}

bool TVentanaTerminal::CancelarComparacion() const
{
    return Interrumpido != 0;
}
