#include "modules/jet/FilasJet.h"

#include <QSet>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 LargoEnLinea = 0x80000000;
constexpr quint32 LargoEnUnaFila = 0x40000000;
constexpr quint32 MascaraLargo = 0x3FFFFFFF;
constexpr int CabeceraValorLargo = 12;

// A long-value pointer: page number in the high 24 bits, row in the low 8.
QByteArrayView FilaLarga(const TPaginasJet& paginas, quint32 paginaFila)
{
    const qint64 pagina = paginaFila >> 8;
    if (!paginas.PaginaValida(pagina))
        ArchivoJetDanado(u"a long value points outside the file"_s);
    const QByteArrayView bytes = paginas.Pagina(pagina);
    if (bytes[0] != char(MDB_PAGE_DATA))
        ArchivoJetDanado(u"a long value points to page %1, which holds no data"_s.arg(pagina));
    const std::optional<QByteArrayView> fila = paginas.Fila(bytes, int(paginaFila & 0xFF));
    if (!fila)
        ArchivoJetDanado(u"a long value points to a missing row of page %1"_s.arg(pagina));
    return *fila;
}

} // namespace

QByteArrayView LeerValorLargoJet(
    const TPaginasJet& paginas, QByteArrayView campo, QByteArray& cadena)
{
    if (campo.size() < CabeceraValorLargo)
        ArchivoJetDanado(u"a memo value is cut short"_s);
    const quint32 largo = qFromLittleEndian<quint32>(campo.data());
    const quint32 paginaFila = qFromLittleEndian<quint32>(campo.data() + 4);
    if (largo & LargoEnLinea) {
        const QByteArrayView valor = campo.sliced(CabeceraValorLargo);
        return valor.first(qMin<qsizetype>(valor.size(), largo & MascaraLargo));
    }
    if (largo & LargoEnUnaFila) {
        const QByteArrayView valor = FilaLarga(paginas, paginaFila);
        return valor.first(qMin<qsizetype>(valor.size(), largo & MascaraLargo));
    }
    if (largo & 0xFF000000)
        ArchivoJetDanado(u"a memo value has an unknown kind"_s);

    // A chain of rows, each starting with the pointer to the next one.
    cadena.clear();
    cadena.reserve(qMin<quint32>(largo, 1 << 20));
    QSet<quint32> vistas;
    for (quint32 actual = paginaFila; actual != 0 && cadena.size() < qsizetype(largo);) {
        if (vistas.contains(actual))
            ArchivoJetDanado(u"a memo value loops back on itself"_s);
        vistas.insert(actual);
        const QByteArrayView fila = FilaLarga(paginas, actual);
        if (fila.size() < 4)
            ArchivoJetDanado(u"a memo value is cut short"_s);
        actual = qFromLittleEndian<quint32>(fila.data());
        cadena += fila.sliced(4);
    }
    if (cadena.size() < qsizetype(largo))
        ArchivoJetDanado(u"a memo value is shorter than its stated length"_s);
    cadena.truncate(largo);
    return cadena;
}
