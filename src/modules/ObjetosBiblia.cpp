#include "modules/ObjetosBiblia.h"

#include "modules/ConsultaModulo.h"
#include "texts/Errores.h"
#include "texts/Variantes.h"

#include <cmath>
#include <limits>

namespace {

QString NombreTipo(const QVariant& dato)
{
    if (dato.isNull())
        return QStringLiteral("Null");
    switch (dato.typeId()) {
    case QMetaType::QByteArray:
        return QStringLiteral("Blob");
    case QMetaType::QString:
        return QStringLiteral("String");
    case QMetaType::Bool:
        return QStringLiteral("Boolean");
    case QMetaType::Double:
        return QStringLiteral("Double");
    default:
        return QString::fromLatin1(dato.typeName());
    }
}

[[noreturn]] void NoConvertible(const QVariant& dato, const char* destino)
{
    throw ErrorConversion(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                              .arg(NombreTipo(dato), QString::fromLatin1(destino)));
}

} // namespace

QString TValor::ComoTexto() const
{
    if (Dato.isNull())
        NoConvertible(Dato, "String");
    switch (Dato.typeId()) {
    case QMetaType::QString:
        return Dato.toString();
    case QMetaType::Bool:
        return Dato.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return QString::number(Dato.toDouble(), 'g', 15);
    default:
        if (const std::optional<qlonglong> entero = EnteroDeVariante(Dato))
            return QString::number(*entero);
        NoConvertible(Dato, "String");
    }
}

qint32 TValor::ComoEntero() const
{
    if (Dato.isNull())
        NoConvertible(Dato, "Integer");
    double numero = 0;
    if (const std::optional<qlonglong> entero = EnteroDeVariante(Dato)) {
        if (*entero >= std::numeric_limits<qint32>::min() && *entero <= std::numeric_limits<qint32>::max())
            return static_cast<qint32>(*entero);
        NoConvertible(Dato, "Integer");
    } else if (Dato.typeId() == QMetaType::Double) {
        numero = std::nearbyint(Dato.toDouble());
    } else if (Dato.typeId() == QMetaType::Bool) {
        return Dato.toBool() ? 1 : 0;
    } else if (Dato.typeId() == QMetaType::QString) {
        bool ok = false;
        numero = std::nearbyint(Dato.toString().trimmed().toDouble(&ok));
        if (!ok)
            NoConvertible(Dato, "Integer");
    } else {
        NoConvertible(Dato, "Integer");
    }
    if (!std::isfinite(numero) || numero < std::numeric_limits<qint32>::min()
        || numero > std::numeric_limits<qint32>::max())
        NoConvertible(Dato, "Integer");
    return static_cast<qint32>(numero);
}

bool TValor::ComoBooleano() const
{
    if (Dato.isNull())
        NoConvertible(Dato, "Boolean");
    if (Dato.typeId() == QMetaType::Bool)
        return Dato.toBool();
    if (const std::optional<qlonglong> entero = EnteroDeVariante(Dato))
        return *entero != 0;
    if (Dato.typeId() == QMetaType::Double)
        return Dato.toDouble() != 0;
    if (Dato.typeId() == QMetaType::QString) {
        const QString texto = Dato.toString().trimmed();
        if (texto.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (texto.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double numero = texto.toDouble(&ok);
        if (ok)
            return numero != 0;
    }
    NoConvertible(Dato, "Boolean");
}

void TBibliaConectada::FijarConsulta(TConsultaModulo* consulta)
{
    ConsultaActual = consulta;
}

void TBibliaConectada::FijarFormato(TFormatoBiblia formato)
{
    Formato = formato;
    UltimosCampos.clear();
    CamposConocidos.clear();
}

TConsultaModulo& TBibliaConectada::Consulta() const
{
    if (!ConsultaActual)
        throw ErrorBaseDatos(QStringLiteral("No module is open"));
    return *ConsultaActual;
}

QString TBibliaConectada::AdaptarNombre(const QString& nombre) const
{
    if (Formato == TFormatoBiblia::fbESword8)
        return nombre;
    QString adaptado = MayusculasAscii(nombre);
    adaptado.replace(QStringLiteral("BOOK ID"), QStringLiteral("Book"));
    return adaptado;
}

int TBibliaConectada::ColumnaDe(const QString& nombre)
{
    const TConsultaModulo& consulta = Consulta();
    if (ConsultaDeCampos != &consulta || GeneracionDeCampos != consulta.Generacion()) {
        CamposConocidos.clear();
        ConsultaDeCampos = &consulta;
        GeneracionDeCampos = consulta.Generacion();
    }
    for (const TCampoConocido& campo : std::as_const(CamposConocidos)) {
        if (campo.Nombre == nombre)
            return campo.Columna;
    }
    const int columna = consulta.Columna(AdaptarNombre(nombre));
    if (CamposConocidos.size() >= 16)
        CamposConocidos.clear();
    CamposConocidos.append({nombre, columna});
    return columna;
}

TValor& TBibliaConectada::Campo(const QString& nombre)
{
    const int columna = ColumnaDe(nombre);
    Valor.Fijar(Consulta().Valor(columna));
    return Valor;
}

bool TBibliaConectada::Localizar(const QString& campos, const QVariant* valores, qsizetype cantidad)
{
    if (campos != UltimaListaClaves || UltimosCampos.isEmpty()) {
        QString nombres = campos;
        if (Formato == TFormatoBiblia::fbESword9)
            nombres = MayusculasAscii(campos).replace(QStringLiteral("BOOK ID"), QStringLiteral("BOOK"));
        UltimosCampos = nombres.split(u';');
        UltimaListaClaves = campos;
    }
    return Consulta().Localizar(UltimosCampos, valores, cantidad);
}

bool TBibliaConectada::Localizar(const QString& campos, std::initializer_list<QVariant> valores)
{
    return Localizar(campos, valores.begin(), static_cast<qsizetype>(valores.size()));
}

bool TBibliaConectada::Localizar(const QString& campos, const QVariantList& valores)
{
    return Localizar(campos, valores.constData(), valores.size());
}

bool TBibliaConectada::Localizar(const QString& campos, const QVariant& valor)
{
    return Localizar(campos, &valor, 1);
}

void TBibliaConectada::Abrir()
{
    Consulta().Abrir();
}

void TBibliaConectada::Cerrar()
{
    Consulta().Cerrar();
}

void TBibliaConectada::FijarSQL(const QStringList& lineas)
{
    TextoSQL = lineas;
    SQLCambiado();
}

void TBibliaConectada::SQLCambiado()
{
    TConsultaModulo& consulta = Consulta();
    if (consulta.Activa())
        consulta.Cerrar();
    QString texto;
    for (const QString& linea : TextoSQL)
        texto += linea + QStringLiteral("\r\n");
    if (Formato == TFormatoBiblia::fbESword9)
        texto.replace(QStringLiteral("[Book ID]"), QStringLiteral("Book"));
    consulta.FijarSQL(texto);
}

bool TBibliaConectada::FinDeDatos() const
{
    return Consulta().FinDeDatos();
}

bool TBibliaConectada::Siguiente()
{
    Consulta().Siguiente();
    return true;
}

bool TBibliaConectada::Anterior()
{
    Consulta().Anterior();
    return true;
}

bool TBibliaConectada::Ultimo()
{
    Consulta().Ultimo();
    return true;
}
