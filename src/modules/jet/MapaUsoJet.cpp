#include "modules/jet/MapaUsoJet.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

constexpr char MapaEnLinea = 0x00;
constexpr char MapaPorReferencia = 0x01;
constexpr char PaginaMapaUso = 0x05;
constexpr int CabeceraMapa = 5; // the type, then the first page or the first pointer
constexpr int CabeceraPaginaMapa = 4;

// Adds the page of every set bit; bit i stands for page `primera` + i.
void AgregarBits(const TPaginasJet& paginas, QByteArrayView bits, qint64 primera,
    const QString& tabla, QVector<qint64>& resultado)
{
    for (qsizetype i = 0; i < bits.size(); ++i) {
        const auto byte = quint8(bits[i]);
        for (int bit = 0; byte != 0 && bit < 8; ++bit) {
            if (!(byte & (1 << bit)))
                continue;
            const qint64 pagina = primera + i * 8 + bit;
            if (!paginas.PaginaValida(pagina))
                ArchivoJetDanado(
                    u"the page map of table %1 names page %2, outside the file"_s.arg(tabla).arg(
                        pagina));
            resultado.append(pagina);
        }
    }
}

} // namespace

QVector<qint64> PaginasMapaUsoJet(
    const TPaginasJet& paginas, QByteArrayView mapa, const QString& tabla)
{
    QVector<qint64> resultado;
    if (mapa.size() < CabeceraMapa)
        ArchivoJetDanado(u"the page map of table %1 cannot be read"_s.arg(tabla));
    if (mapa[0] == MapaEnLinea) {
        AgregarBits(paginas, mapa.sliced(CabeceraMapa), qFromLittleEndian<quint32>(mapa.data() + 1),
            tabla, resultado);
        return resultado;
    }
    if (mapa[0] != MapaPorReferencia)
        ArchivoJetDanado(u"the page map of table %1 cannot be read"_s.arg(tabla));
    const qint64 paginasPorMapa = qint64(paginas.TamanoPagina() - CabeceraPaginaMapa) * 8;
    for (qsizetype i = 0; 1 + 4 * i + 4 <= mapa.size(); ++i) {
        const quint32 numero = qFromLittleEndian<quint32>(mapa.data() + 1 + 4 * i);
        if (numero == 0)
            continue;
        if (!paginas.PaginaValida(numero) || paginas.Pagina(numero)[0] != PaginaMapaUso)
            ArchivoJetDanado(
                u"the page map of table %1 points to page %2, which is no page map"_s.arg(tabla)
                    .arg(numero));
        AgregarBits(paginas, paginas.Pagina(numero).sliced(CabeceraPaginaMapa), i * paginasPorMapa,
            tabla, resultado);
    }
    return resultado;
}
