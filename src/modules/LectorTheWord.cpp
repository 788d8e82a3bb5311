#include "modules/LectorTheWord.h"

#include "modules/VersificacionKjv.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

void AgregarTexto(TFilasModulo& filas, const QString& texto)
{
    const QByteArray utf8 = texto.toUtf8();
    filas.AgregarBytes(TTipoDato::Texto, utf8.constData(), qint32(utf8.size()));
}

// The first of the properties that the file holds, or the file's name.
QString PrimeraPropiedad(
    const TArchivoTheWord& archivo, const QString& ruta, std::initializer_list<QByteArray> claves)
{
    for (const QByteArray& clave : claves) {
        const QString valor = archivo.Propiedad(clave);
        if (!valor.isEmpty())
            return valor;
    }
    return QFileInfo(ruta).completeBaseName();
}

// Calls `visitar(libro, capitulo, versiculo, linea)` for every verse line of the file in order.
template <typename TVisitar> void RecorrerLineas(const TFormaTheWord& forma, TVisitar visitar)
{
    int linea = 0;
    for (int libro = forma.PrimerLibro; libro <= forma.UltimoLibro; ++libro) {
        int capitulo = 0;
        for (const quint8 versiculos : VersificacionKjv::Capitulos(libro)) {
            ++capitulo;
            for (int versiculo = 1; versiculo <= versiculos; ++versiculo)
                visitar(libro, capitulo, versiculo, linea++);
        }
    }
}

} // namespace

TLectorTheWord::TLectorTheWord(const QString& ruta)
    : Archivo(std::make_unique<const TArchivoTheWord>(ruta))
{
    ListaLibros = std::make_unique<TFilasModulo>(QStringList { u"Book"_s }, false);
    int ultimo = 0;
    RecorrerLineas(Archivo->Forma(), [&](int libro, int, int, int linea) {
        if (libro != ultimo && !Archivo->Linea(linea).isEmpty()) {
            ListaLibros->AgregarCelda(TCelda::DeEntero(libro));
            ultimo = libro;
        }
    });

    Detalles = std::make_unique<TFilasModulo>(
        QStringList { u"Title"_s, u"Abbreviation"_s, u"Description"_s, u"Apocrypha"_s }, false);
    AgregarTexto(*Detalles, PrimeraPropiedad(*Archivo, ruta, { "title"_ba, "description"_ba }));
    AgregarTexto(*Detalles, PrimeraPropiedad(*Archivo, ruta, { "abbrev"_ba, "short.title"_ba }));
    AgregarTexto(*Detalles, PrimeraPropiedad(*Archivo, ruta, { "description"_ba, "title"_ba }));
    Detalles->AgregarCelda(TCelda::DeEntero(0));
}

TDato TLectorTheWord::Detalle(const QString& campo) const
{
    return CampoDeDetalles(*Detalles, campo);
}

template <typename TPedido>
std::shared_ptr<const TVersiculos> TLectorTheWord::Filas(TPedido pedido) const
{
    auto filas = std::make_shared<TFilasModulo>(
        QStringList { u"Book"_s, u"Chapter"_s, u"Verse"_s, u"Scripture"_s }, false);
    RecorrerLineas(Archivo->Forma(), [&](int libro, int capitulo, int versiculo, int linea) {
        const QByteArrayView texto = Archivo->Linea(linea);
        if (texto.isEmpty() || !pedido(libro))
            return;
        filas->AgregarCelda(TCelda::DeEntero(libro));
        filas->AgregarCelda(TCelda::DeEntero(capitulo));
        filas->AgregarCelda(TCelda::DeEntero(versiculo));
        filas->AgregarBytes(TTipoDato::Texto, texto.data(), qint32(texto.size()));
    });
    return std::make_shared<const TVersiculos>(std::move(filas));
}

std::shared_ptr<const TVersiculos> TLectorTheWord::Versiculos(const TNumerosLibro& libros) const
{
    return Filas([&](int libro) { return libros.contains(quint8(libro)); });
}

std::shared_ptr<const TVersiculos> TLectorTheWord::VersiculosEnUnaPasada(const TNumerosLibro&) const
{
    return Filas([](int) { return true; });
}
