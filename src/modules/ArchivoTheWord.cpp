#include "modules/ArchivoTheWord.h"

#include "modules/LecturaModulo.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"
#include "texts/PaginasCodigoWindows.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

using Constantes::Msj;
using namespace Qt::StringLiterals;

namespace {

// Longest first: a file of another extension takes the first that fits.
constexpr std::array<TFormaTheWord, 3> Formas { {
    { ".ont", 1, 66, 31102 },
    { ".ot", 1, 39, 23145 },
    { ".nt", 40, 66, 7957 },
} };

QString Razon(Msj mensaje, std::initializer_list<QVariant> valores)
{
    return Formatear(Constantes::Texto(mensaje), valores);
}

bool EsEspacio(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView SinEspacios(QByteArrayView texto)
{
    while (!texto.isEmpty() && EsEspacio(texto.front()))
        texto = texto.sliced(1);
    while (!texto.isEmpty() && EsEspacio(texto.back()))
        texto.chop(1);
    return texto;
}

// The key of a property line "key=value", in lower case; empty for any other line.
QByteArray ClavePropiedad(QByteArrayView linea)
{
    const qsizetype igual = linea.indexOf('=');
    if (igual < 0)
        return {};
    const QByteArrayView clave = SinEspacios(linea.first(igual));
    const bool valida = std::all_of(clave.begin(), clave.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '.' || c == '_' || c == '-';
    });
    return valida ? clave.toByteArray().toLower() : QByteArray();
}

// Whether a line may stand after the verses: a property, a blank line or a comment.
bool LineaDePropiedades(QByteArrayView linea)
{
    const QByteArrayView texto = SinEspacios(linea);
    return texto.isEmpty() || texto.front() == '#' || !ClavePropiedad(texto).isEmpty();
}

bool TodoAscii(QByteArrayView bytes)
{
    return std::all_of(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

TArchivoTheWord::TArchivoTheWord(const QString& ruta)
{
    const QString extension = u'.' + QFileInfo(ruta).suffix().toLower();
    if (extension == u".ontx" || extension == u".otx" || extension == u".ntx")
        throw ErrorLecturaModulo(ruta, Razon(Msj::THEWORDCIFRADO, { extension }));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorLecturaModulo(ruta, archivo.errorString());
    const qint64 tamano = archivo.size();
    Memoria = NuevaMemoria(qsizetype(tamano));
    if (archivo.read(Memoria.get(), tamano) != tamano)
        throw ErrorLecturaModulo(ruta, archivo.errorString());
    Texto = QByteArrayView(Memoria.get(), qsizetype(tamano));
    if (std::memchr(Texto.data(), 0, size_t(Texto.size())))
        throw ErrorLecturaModulo(ruta, Razon(Msj::THEWORDBINARIO, {}));
    const bool conMarca = Texto.startsWith("\xEF\xBB\xBF");
    CortarLineas(conMarca ? 3 : 0);

    // The last line that only a verse can be; and the lines before the properties and comments
    // that end the file, which are those a message counts as verses.
    int ultimoVersiculo = int(Lineas.size());
    while (ultimoVersiculo > 0 && LineaDePropiedades(Linea(ultimoVersiculo - 1)))
        --ultimoVersiculo;
    int versiculos = int(Lineas.size());
    while (versiculos > 0 && !SinEspacios(Linea(versiculos - 1)).isEmpty()
        && LineaDePropiedades(Linea(versiculos - 1)))
        --versiculos;
    const auto cabe = [&](const TFormaTheWord& forma) {
        return int(Lineas.size()) >= forma.Lineas && ultimoVersiculo <= forma.Lineas;
    };
    const auto propia = std::find_if(Formas.begin(), Formas.end(), [&](const TFormaTheWord& forma) {
        return extension == QLatin1StringView(forma.Extension);
    });
    if (propia != Formas.end()) {
        if (!cabe(*propia))
            throw ErrorLecturaModulo(
                ruta, Razon(Msj::THEWORDLINEAS, { versiculos, extension, propia->Lineas }));
        FormaLeida = &*propia;
    } else {
        const auto primera = std::find_if(Formas.begin(), Formas.end(), cabe);
        if (primera == Formas.end())
            throw ErrorLecturaModulo(ruta,
                Razon(Msj::THEWORDSINFORMA,
                    { versiculos, Formas[0].Lineas, Formas[1].Lineas, Formas[2].Lineas }));
        FormaLeida = &*primera;
    }
    LeerPropiedades();
    if (conMarca || (Texto.isValidUtf8() && !TodoAscii(Texto)))
        return;

    const QByteArray juego = Propiedades.value("charset"_ba).trimmed();
    if (juego.isEmpty() && Texto.isValidUtf8())
        return;
    int pagina = 1252;
    if (!juego.isEmpty()) {
        bool numero = false;
        const std::optional<int> conocida
            = PaginasCodigoWindows::PaginaDeJuego(juego.toInt(&numero));
        if (!numero || !conocida)
            throw ErrorLecturaModulo(
                ruta, Razon(Msj::THEWORDCHARSET, { QString::fromUtf8(juego) }));
        pagina = *conocida;
    }
    const std::optional<QString> decodificado = PaginasCodigoWindows::Decodificar(Texto, pagina);
    if (!decodificado)
        throw ErrorLecturaModulo(
            ruta, Razon(Msj::THEWORDBYTEINDEFINIDO, { pagina, QString::fromUtf8(juego) }));
    // Line ends are ASCII in every code page: the decoded text has the same lines.
    Convertido = decodificado->toUtf8();
    Texto = Convertido;
    Memoria.reset();
    CortarLineas(0);
    LeerPropiedades();
}

QString TArchivoTheWord::Propiedad(const QByteArray& clave) const
{
    return QString::fromUtf8(Propiedades.value(clave)).trimmed();
}

void TArchivoTheWord::CortarLineas(qsizetype desde)
{
    Lineas.clear();
    const char* inicio = Texto.data();
    const qsizetype fin = Texto.size();
    while (desde < fin) {
        const void* salto = std::memchr(inicio + desde, '\n', size_t(fin - desde));
        const qsizetype hasta = salto ? static_cast<const char*>(salto) - inicio : fin;
        qsizetype largo = hasta - desde;
        if (largo > 0 && inicio[hasta - 1] == '\r')
            --largo;
        Lineas.push_back({ desde, largo });
        desde = hasta + 1;
    }
}

void TArchivoTheWord::LeerPropiedades()
{
    Propiedades.clear();
    for (int linea = FormaLeida->Lineas; linea < int(Lineas.size()); ++linea) {
        const QByteArrayView texto = Linea(linea);
        const QByteArray clave = ClavePropiedad(texto);
        if (!clave.isEmpty())
            Propiedades.insert(clave, texto.sliced(texto.indexOf('=') + 1).toByteArray());
    }
}
