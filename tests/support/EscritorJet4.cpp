#include "EscritorJet4.h"

#include "modules/jet/EncabezadoJet.h"
#include "modules/jet/Rc4Jet.h"
#include "modules/jet/TiposJet.h"
#include "texts/Errores.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int TamanoPagina = 4096;
constexpr int CuentaFilas = 12; // data page: row count, then one offset per row
constexpr int InicioFilas = 14;
constexpr int MaximoFilasPagina = 255; // a row pointer keeps the row number in one byte
constexpr int MaximoEnLinea = 64; // longer memo values go to long-value pages
constexpr int MaximoFilaLarga = TamanoPagina - InicioFilas - 2;
constexpr int MaximoComprimido = 1024; // Access compresses only memos this short
constexpr int PaginaCatalogo = 2;
constexpr quint32 MarcaValoresLargos = 0x4C41564C; // "LVAL"

void Poner16(QByteArray& b, int pos, quint16 v)
{
    qToLittleEndian(v, b.data() + pos);
}

void Poner32(QByteArray& b, int pos, quint32 v)
{
    qToLittleEndian(v, b.data() + pos);
}

QByteArray Le16(quint16 v)
{
    QByteArray b(2, '\0');
    Poner16(b, 0, v);
    return b;
}

QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    Poner32(b, 0, v);
    return b;
}

using TPaginas = QVector<QByteArray>;

int NuevaPagina(TPaginas& paginas)
{
    paginas.append(QByteArray(TamanoPagina, '\0'));
    return int(paginas.size() - 1);
}

// Fills data pages of one owner (a table's definition page, or the long values) row by row,
// rows from the end of the page down, offsets from the header up.
class TLlenador {
public:
    TLlenador(TPaginas& paginas, quint32 dueno)
        : Paginas(paginas)
        , Dueno(dueno)
    {
    }

    quint32 Agregar(const QByteArray& fila)
    {
        if (Actual < 0 || Filas >= MaximoFilasPagina
            || Libre - fila.size() < InicioFilas + 2 * (Filas + 1))
            Empezar();
        if (Libre - fila.size() < InicioFilas + 2)
            throw ErrorQuelvaro(u"a row of %1 bytes does not fit in a page"_s.arg(fila.size()));
        QByteArray& pagina = Paginas[Actual];
        Libre -= int(fila.size());
        std::memcpy(pagina.data() + Libre, fila.constData(), fila.size());
        Poner16(pagina, InicioFilas + 2 * Filas, quint16(Libre));
        ++Filas;
        Poner16(pagina, CuentaFilas, quint16(Filas));
        Poner16(pagina, 2, quint16(Libre - InicioFilas - 2 * Filas));
        return quint32(Actual) << 8 | quint32(Filas - 1);
    }

    QVector<int> Usadas;

private:
    void Empezar()
    {
        Actual = NuevaPagina(Paginas);
        QByteArray& pagina = Paginas[Actual];
        pagina[0] = char(0x01);
        pagina[1] = char(0x01);
        Poner32(pagina, 4, Dueno);
        Filas = 0;
        Libre = TamanoPagina;
        Usadas.append(Actual);
    }

    TPaginas& Paginas;
    quint32 Dueno;
    int Actual = -1;
    int Filas = 0;
    int Libre = TamanoPagina;
};

bool Comprimible(const QString& texto)
{
    for (QChar c : texto)
        if (c.unicode() == 0 || c.unicode() > 0xFF)
            return false;
    return !texto.isEmpty();
}

// Jet 4 text: "compressed Unicode" when every character fits in one byte, else UTF-16LE.
QByteArray CodificarTexto(const QString& texto, bool comprimir)
{
    QByteArray bytes;
    if (comprimir && Comprimible(texto)) {
        bytes = QByteArray("\xFF\xFE", 2);
        for (QChar c : texto)
            bytes.append(char(c.unicode()));
    } else {
        for (QChar c : texto)
            bytes += Le16(c.unicode());
    }
    return bytes;
}

// The 12-byte memo/OLE field: the value inline, in one long-value row, or in a chain of them.
QByteArray CampoLargo(const QByteArray& datos, TLlenador& largos)
{
    const quint32 largo = quint32(datos.size());
    QByteArray campo(12, '\0');
    if (datos.size() <= MaximoEnLinea) {
        Poner32(campo, 0, largo | 0x80000000);
        campo += datos;
    } else if (datos.size() <= MaximoFilaLarga) {
        Poner32(campo, 0, largo | 0x40000000);
        Poner32(campo, 4, largos.Agregar(datos));
    } else {
        // Written from the end so that each row knows the next one.
        const int trozo = MaximoFilaLarga - 4;
        quint32 siguiente = 0;
        for (qsizetype desde = (datos.size() - 1) / trozo * trozo; desde >= 0; desde -= trozo)
            siguiente = largos.Agregar(Le32(siguiente) + datos.mid(desde, trozo));
        Poner32(campo, 0, largo);
        Poner32(campo, 4, siguiente);
    }
    return campo;
}

int TamanoFijo(int tipo)
{
    switch (tipo) {
    case TipoJetBooleano:
        return 0;
    case TipoJetByte:
        return 1;
    case TipoJetEntero:
        return 2;
    case TipoJetLargo:
        return 4;
    default:
        return -1;
    }
}

// Where each column lives in a row: fixed columns at an offset, the others by their index
// among the variable columns.
struct TDiseno {
    QVector<int> Posicion;
    int Fijos = 0;
    int Variables = 0;

    explicit TDiseno(const QVector<TColumnaEscritorJet4>& columnas)
    {
        for (const TColumnaEscritorJet4& columna : columnas) {
            const int tamano = TamanoFijo(columna.Tipo);
            if (tamano >= 0) {
                Posicion.append(Fijos);
                Fijos += tamano;
            } else {
                Posicion.append(Variables++);
            }
        }
    }
};

QByteArray Fila(const TTablaEscritorJet4& tabla, const TDiseno& diseno, const QVariantList& valores,
    TLlenador& largos)
{
    const int columnas = int(tabla.Columnas.size());
    QByteArray fila = Le16(quint16(columnas)) + QByteArray(diseno.Fijos, '\0');
    QByteArray mascara((columnas + 7) / 8, '\0');
    QVector<quint16> inicios;
    for (int i = 0; i < columnas; ++i) {
        const int tipo = tabla.Columnas[i].Tipo;
        const QVariant valor = valores.value(i);
        const bool nulo = !valor.isValid() || valor.isNull();
        const auto marcar = [&] { mascara[i / 8] = char(mascara[i / 8] | (1 << (i % 8))); };
        const int tamano = TamanoFijo(tipo);
        if (tipo == TipoJetBooleano) {
            if (!nulo && valor.toBool())
                marcar(); // a Boolean lives in the null mask
        } else if (tamano > 0) {
            if (!nulo) {
                marcar();
                std::memcpy(fila.data() + 2 + diseno.Posicion[i],
                    Le32(quint32(valor.toInt())).constData(), tamano);
            }
        } else {
            inicios.append(quint16(fila.size()));
            if (nulo)
                continue;
            marcar();
            if (tipo == TipoJetTexto) {
                fila += CodificarTexto(valor.toString(), true);
            } else if (tipo == TipoJetMemo) {
                const QString texto = valor.toString();
                fila += CampoLargo(CodificarTexto(texto, texto.size() <= MaximoComprimido), largos);
            } else {
                fila += CampoLargo(valor.toByteArray(), largos);
            }
        }
    }
    if (diseno.Variables > 0) {
        fila += Le16(quint16(fila.size())); // end of the variable data
        for (qsizetype k = inicios.size() - 1; k >= 0; --k)
            fila += Le16(inicios[k]);
        fila += Le16(quint16(diseno.Variables));
    }
    return fila + mascara;
}

QByteArray Definicion(
    const TTablaEscritorJet4& tabla, const TDiseno& diseno, quint32 mapa, bool sistema)
{
    const int columnas = int(tabla.Columnas.size());
    QByteArray d(63, '\0');
    d[0] = char(0x02);
    d[1] = char(0x01);
    Poner32(d, 16, quint32(tabla.Filas.size()));
    d[40] = char(sistema ? 0x53 : 0x4E);
    Poner16(d, 41, quint16(columnas));
    Poner16(d, 43, quint16(diseno.Variables));
    Poner16(d, 45, quint16(columnas));
    Poner32(d, 55, mapa); // pages of the table
    Poner32(d, 59, mapa); // pages with free space: the same will do for reading
    for (int i = 0; i < columnas; ++i) {
        const int tipo = tabla.Columnas[i].Tipo;
        const int tamano = TamanoFijo(tipo);
        const bool texto = tipo == TipoJetTexto || tipo == TipoJetMemo;
        QByteArray c(25, '\0');
        c[0] = char(tipo);
        Poner16(c, 5, quint16(i));
        Poner16(c, 7, quint16(tamano < 0 ? diseno.Posicion[i] : 0));
        Poner16(c, 9, quint16(i));
        if (texto) {
            Poner16(c, 11, 0x0409); // General sort order
            c[16] = char(0x01); // compressed Unicode allowed
        }
        c[15] = char((tamano >= 0 ? 0x01 : 0x00) | (tipo == TipoJetBooleano ? 0x00 : 0x02));
        Poner16(c, 21, quint16(tamano >= 0 ? diseno.Posicion[i] : 0));
        Poner16(c, 23, quint16(tipo == TipoJetTexto ? 510 : qMax(tamano, 0)));
        d += c;
    }
    for (const TColumnaEscritorJet4& columna : tabla.Columnas) {
        const QByteArray nombre = CodificarTexto(columna.Nombre, false);
        d += Le16(quint16(nombre.size())) + nombre;
    }
    if (d.size() > TamanoPagina)
        throw ErrorQuelvaro(
            u"the definition of table %1 does not fit in a page"_s.arg(tabla.Nombre));
    Poner32(d, 8, quint32(d.size()));
    Poner16(d, 2, quint16(TamanoPagina - d.size()));
    d.resize(TamanoPagina, '\0');
    return d;
}

// A type-0 usage map: first page, then one bit per page from it.
QByteArray MapaUso(const QVector<int>& paginas)
{
    const int primera = paginas.isEmpty() ? 0 : paginas.first();
    const int ultima = paginas.isEmpty() ? 0 : paginas.last();
    QByteArray mapa = QByteArray(1, '\0') + Le32(quint32(primera));
    QByteArray bits((ultima - primera) / 8 + 1, '\0');
    for (int pagina : paginas)
        bits[(pagina - primera) / 8]
            = char(bits[(pagina - primera) / 8] | (1 << ((pagina - primera) % 8)));
    return mapa + bits;
}

QByteArray Encabezado(const TOpcionesEscritorJet4& opciones)
{
    namespace D = DisenoEncabezadoJet;
    if (opciones.Password.size() > 20)
        throw ErrorQuelvaro(u"a Jet password has at most 20 characters"_s);
    QByteArray p(TamanoPagina, '\0');
    std::memcpy(p.data(), MagiaJet, 4);
    std::memcpy(p.data() + D::Firma, FirmaJet, sizeof FirmaJet);
    p[D::Version] = char(VersionJet4);
    Poner16(p, D::PaginaCodigos, 1252);
    Poner32(p, D::ClaveBaseDatos, opciones.ClaveBaseDatos);
    for (int i = 0; i < opciones.Password.size(); ++i)
        Poner16(p, D::Password + 2 * i, opciones.Password[i].unicode());
    AplicarMascaraFechaJet4(
        p.data() + D::Password, LargoCampoPasswordJet(VersionJet4), opciones.FechaCreacion);
    qToLittleEndian(opciones.FechaCreacion, p.data() + D::FechaCreacion);
    AplicarRc4(QByteArrayView(ClaveRc4EncabezadoJet, 4), p.data() + D::InicioCifrado,
        LargoBloqueCifradoJet(VersionJet4));
    return p;
}

const TTablaEscritorJet4 Catalogo { u"MSysObjects"_s,
    { { u"Id"_s, TipoJetLargo }, { u"Name"_s, TipoJetTexto }, { u"Type"_s, TipoJetEntero },
        { u"Flags"_s, TipoJetLargo }, { u"LvProp"_s, TipoJetOle } },
    {} };

} // namespace

void EscribirJet4(const QString& ruta, const QVector<TTablaEscritorJet4>& tablas,
    const TOpcionesEscritorJet4& opciones)
{
    TPaginas paginas;
    NuevaPagina(paginas); // page 0, the header
    NuevaPagina(paginas); // page 1, the global usage map, never read
    NuevaPagina(paginas); // page 2, the catalog's definition
    QVector<int> definiciones;
    for (qsizetype i = 0; i < tablas.size(); ++i)
        definiciones.append(NuevaPagina(paginas));

    TLlenador largos(paginas, MarcaValoresLargos);
    QVector<QVector<int>> paginasDeDatos;
    TTablaEscritorJet4 catalogo = Catalogo;
    for (qsizetype i = 0; i < tablas.size(); ++i) {
        const TDiseno diseno(tablas[i].Columnas);
        TLlenador datos(paginas, quint32(definiciones[i]));
        for (const QVariantList& valores : tablas[i].Filas)
            datos.Agregar(Fila(tablas[i], diseno, valores, largos));
        paginasDeDatos.append(datos.Usadas);
        catalogo.Filas.append({ definiciones[i], tablas[i].Nombre, 1, 0, QVariant() });
    }
    const TDiseno disenoCatalogo(catalogo.Columnas);
    TLlenador datosCatalogo(paginas, PaginaCatalogo);
    for (const QVariantList& valores : catalogo.Filas)
        datosCatalogo.Agregar(Fila(catalogo, disenoCatalogo, valores, largos));

    TLlenador mapas(paginas, 0);
    paginas[PaginaCatalogo]
        = Definicion(catalogo, disenoCatalogo, mapas.Agregar(MapaUso(datosCatalogo.Usadas)), true);
    for (qsizetype i = 0; i < tablas.size(); ++i)
        paginas[definiciones[i]] = Definicion(tablas[i], TDiseno(tablas[i].Columnas),
            mapas.Agregar(MapaUso(paginasDeDatos[i])), false);
    paginas[0] = Encabezado(opciones);

    if (opciones.ClaveBaseDatos != 0) {
        for (qsizetype n = 1; n < paginas.size(); ++n) {
            char clave[4];
            qToLittleEndian(quint32(opciones.ClaveBaseDatos ^ quint32(n)), clave);
            AplicarRc4(QByteArrayView(clave, 4), paginas[n].data(), TamanoPagina);
        }
    }

    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErrorQuelvaro(archivo.errorString());
    for (const QByteArray& pagina : paginas)
        archivo.write(pagina);
    if (!archivo.flush())
        throw ErrorQuelvaro(archivo.errorString());
}
