#include "modules/ObjetosBiblia.h"

#include "modules/ConsultaModulo.h"
#include "texts/Errores.h"
#include "texts/Variantes.h"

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

int TBibliaConectada::Columna(const QString& nombre) const
{
    return Consulta().Columna(AdaptarNombre(nombre));
}

std::shared_ptr<const TFilasConsulta> TBibliaConectada::Filas() const
{
    return Consulta().Filas();
}

TValor& TBibliaConectada::Campo(const QString& nombre)
{
    TConsultaModulo& consulta = Consulta();
    consulta.LeerValor(consulta.Columna(AdaptarNombre(nombre)), Valor);
    return Valor;
}

bool TBibliaConectada::Localizar(const QString& campos, const QVariant* valores, qsizetype cantidad)
{
    return Consulta().Localizar(AdaptarNombre(campos).split(u';'), valores, cantidad);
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

// Sets the SQL of the query, closing it; e-Sword 9 modules name the book column "Book".
void TBibliaConectada::FijarSQL(const QStringList& lineas)
{
    TextoSQL = lineas;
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
    return Consulta().Siguiente();
}

bool TBibliaConectada::Anterior()
{
    return Consulta().Anterior();
}

bool TBibliaConectada::Ultimo()
{
    return Consulta().Ultimo();
}
