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

    int id = -1, nombre = -1, tipo = -1;
    RecorrerFilasJet(
        *Paginas, PaginaCatalogo, u"MSysObjects"_s,
        [&](const QVector<TColumnaJet>& columnas) {
            for (int i = 0; i < columnas.size(); ++i) {
                const QString& columna = columnas[i].Nombre;
                if (columna.compare(u"Id"_s, Qt::CaseInsensitive) == 0)
                    id = i;
                else if (columna.compare(u"Name"_s, Qt::CaseInsensitive) == 0)
                    nombre = i;
                else if (columna.compare(u"Type"_s, Qt::CaseInsensitive) == 0)
                    tipo = i;
            }
            if (id < 0 || nombre < 0 || tipo < 0)
                ArchivoJetDanado(u"its catalog lacks the Id, Name or Type column"_s);
        },
        [&](const TFilaJet& fila) {
            const auto entero = [&](int columna) {
                return fila.Clase(columna) == TClaseValorJet::Entero ? fila.Entero(columna) : 0;
            };
            if ((entero(tipo) & 0x7F) != TipoObjetoTabla)
                return;
            QByteArray utf8;
            if (fila.Clase(nombre) == TClaseValorJet::Texto)
                fila.TextoUtf8(nombre, utf8);
            const QString clave = QString::fromUtf8(utf8).toCaseFolded();
            if (!Catalogo.contains(clave))
                Catalogo.insert(clave, entero(id) & 0x00FFFFFF);
        });
}

TArchivoJet::~TArchivoJet() = default;

void TArchivoJet::RecorrerTabla(const QString& nombre,
    const std::function<void(const QVector<TColumnaJet>&)>& alAbrir,
    const std::function<void(const TFilaJet&)>& porFila)
{
    RecorrerFilasJet(*Paginas, PaginaDefinicion(nombre), nombre, alAbrir, porFila);
}

qint64 TArchivoJet::PaginaDefinicion(const QString& tabla) const
{
    const auto definicion = Catalogo.constFind(tabla.toCaseFolded());
    if (definicion == Catalogo.constEnd())
        throw ErrorBaseDatos(u"no such table: %1"_s.arg(tabla));
    return definicion.value();
}
