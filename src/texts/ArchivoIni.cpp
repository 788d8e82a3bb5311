#include "texts/ArchivoIni.h"

#include "texts/Constantes.h"
#include "texts/Errores.h"
#include "texts/Formato.h"
#include "texts/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

#include <sys/stat.h>

namespace {

// What GetPrivateProfileString fills into Delphi's 2,048-character buffer.
constexpr qsizetype LargoMaximoValor = 2047;

// A language file with every text of the program takes some 20 KB; a file many times that size
// is no language file, and reading it whole could take all the memory there is.
constexpr qint64 TamanoMaximo = MegabytesMaximosIni * 1024 * 1024;

bool EsBlanco(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs: QString::trimmed would also eat the no-break space of Windows-1252.
QString RecortarBlancos(QStringView texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && EsBlanco(texto[inicio]))
        ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1]))
        --fin;
    return texto.sliced(inicio, fin - inicio).toString();
}

QString SinComillas(const QString& valor)
{
    if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'')
        && valor.back() == valor.front())
        return valor.sliced(1, valor.size() - 2);
    return valor;
}

int ValorCifra(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A whole number the way Delphi's StrToIntDef reads it (after ReadInteger has turned a
// leading "0x" into "$"): an optional sign, then decimal digits or "$" and up to 32 bits of
// hexadecimal, "$FFFFFFFF" being -1. Nothing else, not even a blank, is a number.
std::optional<int> EnteroDelphi(QStringView texto)
{
    bool negativo = false;
    if (texto.startsWith(u'+') || texto.startsWith(u'-')) {
        negativo = texto.front() == u'-';
        texto = texto.sliced(1);
    }
    int base = 10;
    if (texto.startsWith(u'$')) {
        base = 16;
        texto = texto.sliced(1);
    } else if (texto.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        texto = texto.sliced(2);
    }
    if (texto.isEmpty())
        return std::nullopt;
    const qint64 tope = base == 16 ? 0xFFFFFFFFLL : qint64(INT_MAX) + (negativo ? 1 : 0);
    qint64 valor = 0;
    for (const QChar c : texto) {
        const int cifra = ValorCifra(c, base);
        if (cifra < 0)
            return std::nullopt;
        valor = valor * base + cifra;
        if (valor > tope)
            return std::nullopt;
    }
    if (base == 16)
        valor = qint32(quint32(valor));
    return int(negativo ? -valor : valor);
}

bool TieneFinDeLinea(const QByteArray& bytes)
{
    return bytes.endsWith('\n');
}

QByteArray QuitarFinDeLinea(QByteArray bytes)
{
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

QByteArray FinDeLineaDe(const QByteArray& bytes)
{
    return bytes.endsWith("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// The line ending of the file's first line; a file without any gets the Windows one.
QByteArray FinDeLineaDelArchivo(const QByteArray& contenido)
{
    const qsizetype salto = contenido.indexOf('\n');
    if (salto > 0 && contenido.at(salto - 1) == '\r')
        return QByteArrayLiteral("\r\n");
    if (salto >= 0)
        return QByteArrayLiteral("\n");
    return QByteArrayLiteral("\r\n");
}

// A file with no write permission at all is read-only, also for an administrator, as the
// read-only attribute is on Windows; QSaveFile would otherwise replace it.
bool SoloLectura(const QString& ruta)
{
    const QFileInfo info(ruta);
    constexpr auto escritura =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.exists() && !(info.permissions() & escritura);
}

// A file with more than one name (hard links). Where the C library does not count them
// (Windows' may report one link), such a file is replaced as any other.
bool TieneOtrosNombres(const QString& ruta)
{
    struct stat datos { };
    return ::stat(QFile::encodeName(ruta).constData(), &datos) == 0 && datos.st_nlink > 1;
}

} // namespace

TArchivoIni::TArchivoIni(const QString& ruta)
    : RutaArchivo(ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        Ilegible = archivo.exists();
        FinDeLinea = QByteArrayLiteral("\r\n");
        return;
    }
    const auto rechazar = [&] {
        throw ErrorQuelvaro(Formatear(Constantes::Texto(Constantes::Msj::ARCHIVOIDIOMAGRANDE),
            { QDir::toNativeSeparators(ruta), MegabytesMaximosIni }));
    };
    if (archivo.size() > TamanoMaximo)
        rechazar(); // not read at all
    const QByteArray contenido = archivo.readAll();
    if (contenido.size() > TamanoMaximo)
        rechazar(); // it grew meanwhile
    FinDeLinea = FinDeLineaDelArchivo(contenido);
    qsizetype inicio = 0;
    while (inicio < contenido.size()) {
        const qsizetype salto = contenido.indexOf('\n', inicio);
        const qsizetype fin = salto < 0 ? contenido.size() : salto + 1;
        Lineas.append(Analizar(contenido.sliced(inicio, fin - inicio)));
        inicio = fin;
    }
}

TArchivoIni::TLinea TArchivoIni::Analizar(QByteArray bytes)
{
    TLinea linea;
    const QString texto = RecortarBlancos(Windows1252::Decodificar(QuitarFinDeLinea(bytes)));
    linea.Bytes = std::move(bytes);
    if (texto.startsWith(u';'))
        return linea;
    const qsizetype cierre = texto.lastIndexOf(u']');
    if (texto.startsWith(u'[') && cierre > 0) {
        linea.Tipo = TLinea::tlSeccion;
        linea.Nombre = RecortarBlancos(QStringView(texto).sliced(1, cierre - 1));
        return linea;
    }
    const qsizetype igual = texto.indexOf(u'=');
    if (igual >= 0) {
        linea.Tipo = TLinea::tlClave;
        linea.Nombre = RecortarBlancos(QStringView(texto).first(igual));
        linea.Valor = RecortarBlancos(QStringView(texto).sliced(igual + 1));
    }
    return linea;
}

int TArchivoIni::BuscarSeccion(const QList<TLinea>& lineas, const QString& seccion)
{
    for (int i = 0; i < lineas.size(); ++i)
        if (lineas[i].Tipo == TLinea::tlSeccion
            && lineas[i].Nombre.compare(seccion, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TArchivoIni::BuscarClave(const QList<TLinea>& lineas, int seccion, const QString& clave)
{
    for (int i = seccion + 1; i < lineas.size() && lineas[i].Tipo != TLinea::tlSeccion; ++i)
        if (lineas[i].Tipo == TLinea::tlClave
            && lineas[i].Nombre.compare(clave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const TArchivoIni::TLinea* TArchivoIni::Clave(const QString& seccion, const QString& clave) const
{
    const int indiceSeccion = BuscarSeccion(Lineas, seccion);
    if (indiceSeccion < 0)
        return nullptr;
    const int indiceClave = BuscarClave(Lineas, indiceSeccion, clave);
    return indiceClave < 0 ? nullptr : &Lineas[indiceClave];
}

QString TArchivoIni::LeerTexto(const QString& seccion, const QString& clave,
                               const QString& defecto) const
{
    const TLinea* linea = Clave(seccion, clave);
    if (!linea)
        return defecto;
    return SinComillas(linea->Valor).left(LargoMaximoValor);
}

int TArchivoIni::LeerEntero(const QString& seccion, const QString& clave, int defecto) const
{
    return EnteroDelphi(LeerTexto(seccion, clave, QString())).value_or(defecto);
}

bool TArchivoIni::LeerBooleano(const QString& seccion, const QString& clave, bool defecto) const
{
    return LeerEntero(seccion, clave, defecto ? 1 : 0) != 0;
}

void TArchivoIni::EscribirBooleano(const QString& seccion, const QString& clave, bool valor)
{
    EscribirTexto(seccion, clave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

void TArchivoIni::EscribirTexto(const QString& seccion, const QString& clave, const QString& valor)
{
    // The change is made on a copy and kept only once it is in the file.
    QList<TLinea> lineas = Lineas;
    const auto asegurarFin = [&](int indice) {
        if (!TieneFinDeLinea(lineas[indice].Bytes))
            lineas[indice].Bytes += FinDeLinea;
    };
    const QByteArray lineaClave =
        Windows1252::Codificar(clave) + '=' + Windows1252::Codificar(valor) + FinDeLinea;

    const int indiceSeccion = BuscarSeccion(lineas, seccion);
    if (indiceSeccion < 0) {
        if (!lineas.isEmpty()) {
            asegurarFin(lineas.size() - 1);
            if (!QuitarFinDeLinea(lineas.back().Bytes).trimmed().isEmpty())
                lineas.append(Analizar(FinDeLinea));
        }
        lineas.append(Analizar('[' + Windows1252::Codificar(seccion) + ']' + FinDeLinea));
        lineas.append(Analizar(lineaClave));
    } else if (const int indiceClave = BuscarClave(lineas, indiceSeccion, clave);
               indiceClave >= 0) {
        // The key keeps its own spelling and spacing up to the value, and its line ending.
        const QByteArray viejos = lineas[indiceClave].Bytes;
        qsizetype inicioValor = viejos.indexOf('=') + 1;
        while (inicioValor < viejos.size()
               && (viejos[inicioValor] == ' ' || viejos[inicioValor] == '\t'))
            ++inicioValor;
        const QByteArray fin = TieneFinDeLinea(viejos) ? FinDeLineaDe(viejos) : QByteArray();
        lineas[indiceClave] =
            Analizar(viejos.first(inicioValor) + Windows1252::Codificar(valor) + fin);
    } else {
        int ultima = indiceSeccion;
        for (int i = indiceSeccion + 1; i < lineas.size() && lineas[i].Tipo != TLinea::tlSeccion;
             ++i)
            if (lineas[i].Tipo == TLinea::tlClave)
                ultima = i;
        asegurarFin(ultima);
        lineas.insert(ultima + 1, Analizar(lineaClave));
    }
    Guardar(lineas);
    Lineas = std::move(lineas);
}

void TArchivoIni::Guardar(const QList<TLinea>& lineas) const
{
    if (Ilegible || SoloLectura(RutaArchivo) || !Escribir(Unir(lineas)))
        throw ErrorQuelvaro(Formatear(QStringLiteral("Unable to write to %s"),
                                      {QDir::toNativeSeparators(RutaArchivo)}));
}

// The file is replaced whole, so that a failed write leaves it as it was; where no file can be
// made beside it (a folder the user may not write) or where replacing it would split it from
// its other names, it is written in place.
bool TArchivoIni::Escribir(const QByteArray& contenido) const
{
    if (!TieneOtrosNombres(RutaArchivo)) {
        QSaveFile archivo(RutaArchivo);
        if (archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            // Unbuffered, so that a short write (a full disk) shows in its count; the file
            // stays as it was unless commit replaces it whole.
            return archivo.write(contenido) == contenido.size() && archivo.commit();
        }
    }
    return EscribirEnSuLugar(contenido);
}

// Overwrites the file's own bytes; when that fails, its old bytes are put back.
bool TArchivoIni::EscribirEnSuLugar(const QByteArray& contenido) const
{
    QFile archivo(RutaArchivo);
    if (!archivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    if (archivo.write(contenido) == contenido.size() && archivo.resize(contenido.size()))
        return true;
    const QByteArray anterior = Unir(Lineas);
    if (archivo.seek(0))
        archivo.write(anterior);
    archivo.resize(anterior.size());
    return false;
}

QByteArray TArchivoIni::Unir(const QList<TLinea>& lineas)
{
    QByteArray contenido;
    for (const TLinea& linea : lineas)
        contenido += linea.Bytes;
    return contenido;
}
