// The run as a JSON document: its options, the two modules and the findings, one a line, with
// the fields of the CSV table. A module's missing text is null; a blank one is "".
#include "compare/HallazgoExportado.h"

namespace {

// A JSON string. A lone surrogate, which stands for a stored byte that is no UTF-8, is written
// as its escape, so that it is not lost; so is a byte-order mark, which would not be seen.
void AgregarTexto(QString& json, QStringView texto)
{
    json += u'"';
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar caracter = texto[i];
        const bool par = caracter.isHighSurrogate() && i + 1 < texto.size()
            && texto[i + 1].isLowSurrogate();
        if (par) {
            json += caracter;
            json += texto[++i];
        } else if (caracter == u'"' || caracter == u'\\') {
            json += u'\\';
            json += caracter;
        } else if (caracter == u'\n') {
            json += QStringLiteral("\\n");
        } else if (caracter == u'\r') {
            json += QStringLiteral("\\r");
        } else if (caracter == u'\t') {
            json += QStringLiteral("\\t");
        } else if (caracter.unicode() < 0x20 || caracter.isSurrogate()
            || caracter.unicode() == 0xfeff) {
            json += QStringLiteral("\\u%1").arg(caracter.unicode(), 4, 16, QChar(u'0'));
        } else {
            json += caracter;
        }
    }
    json += u'"';
}

void AgregarTextoOpcional(QString& json, const std::optional<QString>& texto)
{
    if (texto)
        AgregarTexto(json, *texto);
    else
        json += QStringLiteral("null");
}

// `"clave": ` after the comma that ends the member before it, if any.
void AgregarClave(QString& json, QLatin1StringView clave)
{
    if (!json.endsWith(u'{'))
        json += QStringLiteral(", ");
    json += u'"';
    json += clave;
    json += QStringLiteral("\": ");
}

void AgregarBooleano(QString& json, QLatin1StringView clave, bool valor)
{
    AgregarClave(json, clave);
    json += valor ? QStringLiteral("true") : QStringLiteral("false");
}

QString Opciones(const TOpcionesComparacion& opciones)
{
    QString json = QStringLiteral("{");
    AgregarBooleano(json, QLatin1StringView("existencia"), opciones.ExistenciaLibCapVer);
    AgregarBooleano(json, QLatin1StringView("duplicados"), opciones.VersiculosDuplicados);
    AgregarBooleano(json, QLatin1StringView("igualdad"), opciones.IgualdadVersiculos);
    AgregarClave(json, QLatin1StringView("porcentaje"));
    json += opciones.PorcentajeLargo ? QString::number(opciones.TextoPorcentaje.toInt())
                                     : QStringLiteral("null");
    AgregarBooleano(json, QLatin1StringView("blancos"), opciones.DetectarVersiculosBlanco);
    AgregarBooleano(json, QLatin1StringView("ambos_sentidos"), opciones.InvertirComparacion);
    AgregarBooleano(json, QLatin1StringView("ignorar_formato"), opciones.IgnorarFormato);
    AgregarBooleano(json, QLatin1StringView("ignorar_mayusculas"), opciones.Ignorar.Mayusculas);
    AgregarBooleano(json, QLatin1StringView("ignorar_puntuacion"), opciones.Ignorar.Puntuacion);
    AgregarBooleano(json, QLatin1StringView("ignorar_acentos"), opciones.Ignorar.Acentos);
    AgregarBooleano(json, QLatin1StringView("ignorar_tipografia"), opciones.Ignorar.Tipografia);
    AgregarBooleano(json, QLatin1StringView("desplazados"), opciones.DetectarDesplazados);
    return json + u'}';
}

QString Modulo(const QString& ruta, const TLadoVersiculo& modulo)
{
    QString json = QStringLiteral("{");
    AgregarClave(json, QLatin1StringView("ruta"));
    AgregarTexto(json, ruta);
    AgregarClave(json, QLatin1StringView("abreviatura"));
    AgregarTexto(json, modulo.Abreviatura);
    AgregarClave(json, QLatin1StringView("descripcion"));
    AgregarTexto(json, modulo.Descripcion);
    return json + u'}';
}

class TEscritorJson : public IEscritorExportacion {
public:
    explicit TEscritorJson(const TEscrituraExportacion& escribir)
        : Escribir(escribir)
    {
    }

    void Comenzar(const TEncabezadoExportacion& encabezado) override
    {
        const TResultadoComparacion& resultado = encabezado.Resultado;
        Escribir(QStringLiteral("{\n  \"opciones\": ") + Opciones(resultado.Opciones)
            + QStringLiteral(",\n  \"modulos\": {\n    \"origen\": ")
            + Modulo(encabezado.Rutas[0], encabezado.Modulos[0])
            + QStringLiteral(",\n    \"comparar\": ")
            + Modulo(encabezado.Rutas[1], encabezado.Modulos[1])
            + QStringLiteral("\n  },\n  \"cancelada\": ")
            + (resultado.Cancelada ? QStringLiteral("true") : QStringLiteral("false"))
            + QStringLiteral(",\n  \"hallazgos\": ["));
    }

    void Agregar(const THallazgoExportado& exportado) override
    {
        const THallazgo& hallazgo = exportado.Hallazgo;
        Objeto = Primero ? QStringLiteral("\n    {") : QStringLiteral(",\n    {");
        Primero = false;
        const auto numero = [this](int campo, qint64 valor) {
            AgregarClave(Objeto, QLatin1StringView(CamposHallazgo[campo]));
            Objeto += QString::number(valor);
        };
        const auto texto = [this](int campo, const std::optional<QString>& valor) {
            AgregarClave(Objeto, QLatin1StringView(CamposHallazgo[campo]));
            AgregarTextoOpcional(Objeto, valor);
        };
        numero(0, PasadaDe(hallazgo) + 1);
        texto(1, ClaveTipoHallazgo(hallazgo.Tipo).toString());
        numero(2, hallazgo.Libro);
        texto(3, exportado.NombreLibro);
        numero(4, hallazgo.Capitulo);
        numero(5, hallazgo.Versiculo);
        AgregarClave(Objeto, QLatin1StringView(CamposHallazgo[6]));
        Objeto += PorcentajeExportado(hallazgo).value_or(QStringLiteral("null"));
        texto(7, exportado.TextoOrigen);
        texto(8, exportado.TextoComparar);
        Objeto += u'}';
        Escribir(Objeto);
    }

    void Terminar(const TEncabezadoExportacion&) override
    {
        Escribir(Primero ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
    }

private:
    TEscrituraExportacion Escribir;
    QString Objeto; // kept from one finding to the next
    bool Primero = true;
};

} // namespace

std::unique_ptr<IEscritorExportacion> EscritorJson(const TEscrituraExportacion& escribir)
{
    return std::make_unique<TEscritorJson>(escribir);
}
