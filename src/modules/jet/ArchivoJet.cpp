#include "modules/jet/ArchivoJet.h"

#include "modules/jet/EncabezadoJet.h"
#include "modules/jet/FilasJet.h"
#include "modules/jet/PaginasJet.h"
#include "modules/jet/PasswordJet.h"
#include "texts/Errores.h"

#include <QFile>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The catalog, MSysObjects, is always defined on page 2.
constexpr qint64 PaginaCatalogo = 2;
constexpr int TipoObjetoTabla = 1;

// The whole file in one read, its header checked from the first page before the rest is read.
TBloqueMemoria LeerArchivo(const QString& ruta, TEncabezadoJet& encabezado)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ErrorBaseDatos(u"The file cannot be opened: %1"_s.arg(archivo.errorString()));
    const qint64 tamano = archivo.size();
    const QByteArray inicio = archivo.read(TamanoPaginaJet(VersionJet4));
    encabezado = LeerEncabezadoJet(inicio, tamano);
    TBloqueMemoria contenido = NuevaMemoriaPaginasGrandes(tamano);
    qint64 leidos = qMin<qint64>(inicio.size(), tamano);
    std::memcpy(contenido.get(), inicio.constData(), size_t(leidos));
    while (leidos < tamano) {
        const qint64 parte = archivo.read(contenido.get() + leidos, tamano - leidos);
        if (parte <= 0)
            throw ErrorBaseDatos(u"The file changed while it was being read"_s);
        leidos += parte;
    }
    return contenido;
}

} // namespace

TArchivoJet::TArchivoJet(const QString& ruta, const QString& password)
{
    TEncabezadoJet encabezado;
    TBloqueMemoria contenido = LeerArchivo(ruta, encabezado);
    VerificarPasswordJet(encabezado, password);
    Paginas = std::make_unique<TPaginasJet>(std::move(contenido), encabezado);

    QStringList faltantes;
    const auto catalogo = FilasTablaJet(
        *Paginas, PaginaCatalogo, u"MSysObjects"_s, { u"Id"_s, u"Name"_s, u"Type"_s }, faltantes);
    if (!faltantes.isEmpty())
        ArchivoJetDanado(u"its catalog lacks the Id, Name or Type column"_s);
    for (qsizetype fila = 0; fila < catalogo->CantidadFilas(); ++fila) {
        const auto entero = [&](int columna) {
            const TCelda& celda = catalogo->Celda(fila, columna);
            return celda.Tipo == TTipoDato::Entero ? celda.Entero : 0;
        };
        if ((entero(2) & 0x7F) != TipoObjetoTabla)
            continue;
        const TCelda& nombre = catalogo->Celda(fila, 1);
        const QString clave = nombre.Tipo == TTipoDato::Texto
            ? QString::fromUtf8(nombre.Bytes, nombre.Largo).toCaseFolded()
            : QString();
        if (!Catalogo.contains(clave))
            Catalogo.insert(clave, entero(0) & 0x00FFFFFF);
    }
}

TArchivoJet::~TArchivoJet() = default;

std::unique_ptr<TFilasModulo> TArchivoJet::Filas(
    const QString& tabla, const QStringList& nombres, QStringList& faltantes)
{
    return FilasTablaJet(*Paginas, PaginaDefinicion(tabla), tabla, nombres, faltantes);
}

qint64 TArchivoJet::PaginaDefinicion(const QString& tabla) const
{
    const auto definicion = Catalogo.constFind(tabla.toCaseFolded());
    if (definicion == Catalogo.constEnd())
        throw ErrorBaseDatos(u"no such table: %1"_s.arg(tabla));
    return definicion.value();
}
