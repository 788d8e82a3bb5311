// The findings as a CSV table (RFC 4180): a row of field names, then one row per finding, each
// ended by CR LF; a field holding a comma, a quote or a line break is quoted, its quotes doubled.
// The texts show a byte-order mark and a stored byte that is no UTF-8 as their marks.
#include "compare/HallazgoExportado.h"
#include "compare/TextoMostrado.h"

namespace {

// Appends the field and the comma that ends it.
void AgregarCampo(QString& fila, QStringView campo)
{
    const bool entreComillas = campo.contains(u',') || campo.contains(u'"')
        || campo.contains(u'\n') || campo.contains(u'\r');
    if (!entreComillas) {
        fila += campo;
    } else {
        fila += u'"';
        for (const QChar caracter : campo) {
            if (caracter == u'"')
                fila += u'"';
            fila += caracter;
        }
        fila += u'"';
    }
    fila += u',';
}

class TEscritorCsv : public IEscritorExportacion {
public:
    explicit TEscritorCsv(const TEscrituraExportacion& escribir)
        : Escribir(escribir)
    {
    }

    void Comenzar(const TEncabezadoExportacion&) override
    {
        Fila.clear();
        for (const char* campo : CamposHallazgo)
            AgregarCampo(Fila, QString::fromLatin1(campo));
        CerrarFila();
    }

    void Agregar(const THallazgoExportado& exportado) override
    {
        const THallazgo& hallazgo = exportado.Hallazgo;
        Fila.clear();
        AgregarCampo(Fila, QString::number(PasadaDe(hallazgo) + 1));
        AgregarCampo(Fila, ClaveTipoHallazgo(hallazgo.Tipo).toString());
        AgregarCampo(Fila, QString::number(hallazgo.Libro));
        AgregarCampo(Fila, exportado.NombreLibro);
        AgregarCampo(Fila, QString::number(hallazgo.Capitulo));
        AgregarCampo(Fila, QString::number(hallazgo.Versiculo));
        AgregarCampo(Fila, PorcentajeExportado(hallazgo).value_or(QString()));
        AgregarCampo(Fila, TextoMostrado(exportado.TextoOrigen.value_or(QString())));
        AgregarCampo(Fila, TextoMostrado(exportado.TextoComparar.value_or(QString())));
        CerrarFila();
    }

    void Terminar(const TEncabezadoExportacion&) override { }

private:
    void CerrarFila()
    {
        Fila.chop(1);
        Fila += QStringLiteral("\r\n");
        Escribir(Fila);
    }

    TEscrituraExportacion Escribir;
    QString Fila; // kept from one row to the next
};

} // namespace

std::unique_ptr<IEscritorExportacion> EscritorCsv(const TEscrituraExportacion& escribir)
{
    return std::make_unique<TEscritorCsv>(escribir);
}
