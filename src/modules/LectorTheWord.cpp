#include "modules/LectorTheWord.h"

#include "modules/ArchivoTheWord.h"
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

} // namespace

TLectorTheWord::TLectorTheWord(const QString& ruta)
{
    const TArchivoTheWord archivo(ruta);
    const TFormaTheWord& forma = archivo.Forma();

    auto biblia = std::make_shared<TFilasModulo>(
        QStringList { u"Book"_s, u"Chapter"_s, u"Verse"_s, u"Scripture"_s }, false);
    ListaLibros = std::make_unique<TFilasModulo>(QStringList { u"Book"_s }, false);
    int linea = 0;
    for (int libro = forma.PrimerLibro; libro <= forma.UltimoLibro; ++libro) {
        bool presente = false;
        int capitulo = 0;
        for (const quint8 versiculos : VersificacionKjv::Capitulos(libro)) {
            ++capitulo;
            for (int versiculo = 1; versiculo <= versiculos; ++versiculo, ++linea) {
                const QByteArrayView texto = archivo.Linea(linea);
                if (texto.isEmpty())
                    continue;
                biblia->AgregarCelda(TCelda::DeEntero(libro));
                biblia->AgregarCelda(TCelda::DeEntero(capitulo));
                biblia->AgregarCelda(TCelda::DeEntero(versiculo));
                biblia->AgregarBytes(TTipoDato::Texto, texto.data(), qint32(texto.size()));
                presente = true;
            }
        }
        if (presente)
            ListaLibros->AgregarCelda(TCelda::DeEntero(libro));
    }
    Biblia = std::make_shared<const TVersiculos>(std::move(biblia));

    Detalles = std::make_unique<TFilasModulo>(
        QStringList { u"Title"_s, u"Abbreviation"_s, u"Description"_s, u"Apocrypha"_s }, false);
    AgregarTexto(*Detalles, PrimeraPropiedad(archivo, ruta, { "title"_ba, "description"_ba }));
    AgregarTexto(*Detalles, PrimeraPropiedad(archivo, ruta, { "abbrev"_ba, "short.title"_ba }));
    AgregarTexto(*Detalles, PrimeraPropiedad(archivo, ruta, { "description"_ba, "title"_ba }));
    Detalles->AgregarCelda(TCelda::DeEntero(0));
}

TDato TLectorTheWord::Detalle(const QString& campo) const
{
    return CampoDeDetalles(*Detalles, campo);
}
