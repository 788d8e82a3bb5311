#include "modules/ObjetosBiblia.h"

#include "modules/ConsultaModulo.h"
#include "texts/Errores.h"
#include "texts/Variantes.h"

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
    // Callers pass the same few strings row after row: most are found by their address.
    for (const TCampoConocido& campo : std::as_const(CamposConocidos)) {
        if (campo.Nombre.constData() == nombre.constData() && campo.Nombre.size() == nombre.size())
            return campo.Columna;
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
    Consulta().LeerValor(columna, Valor);
    return Valor;
}

bool TBibliaConectada::Localizar(const QString& campos, const QVariant* valores, qsizetype cantidad)
{
    if (campos != UltimaListaClaves || UltimosCampos.isEmpty()) {
        UltimosCampos = AdaptarNombre(campos).split(u';');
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
