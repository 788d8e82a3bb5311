#include "modules/jet/EncabezadoJet.h"

#include "modules/jet/Rc4Jet.h"
#include "texts/Errores.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Jet databases are limited to 2 GB; the reader holds the whole file in memory.
constexpr qint64 MaximoBytes = qint64(1) << 31;

bool Empieza(const QByteArray& datos, int desde, const char* texto, int largo)
{
    return datos.size() >= desde + largo
        && std::memcmp(datos.constData() + desde, texto, largo) == 0;
}

} // namespace

int TamanoPaginaJet(int version)
{
    return version == VersionJet3 ? 2048 : 4096;
}

int LargoBloqueCifradoJet(int version)
{
    return version == VersionJet3 ? 126 : 128;
}

int LargoCampoPasswordJet(int version)
{
    return version == VersionJet3 ? 20 : 40;
}

void AplicarMascaraFechaJet4(char* campo, int largo, double fechaCreacion)
{
    qint32 dias = 0;
    if (std::isfinite(fechaCreacion) && fechaCreacion > std::numeric_limits<qint32>::min()
        && fechaCreacion < std::numeric_limits<qint32>::max())
        dias = qint32(fechaCreacion);
    char mascara[4];
    qToLittleEndian(dias, mascara);
    for (int i = 0; i < largo; ++i)
        campo[i] = char(campo[i] ^ mascara[i % 4]);
}

TEncabezadoJet LeerEncabezadoJet(const QByteArray& inicioArchivo, qint64 tamanoArchivo)
{
    namespace D = DisenoEncabezadoJet;
    if (tamanoArchivo == 0)
        throw ErrorBaseDatos(u"The file is empty"_s);
    if (Empieza(inicioArchivo, 0, MagiaJet, 4) && Empieza(inicioArchivo, D::Firma, FirmaAce, 16))
        throw ErrorBaseDatos(
            u"The file is an Access 2007 or later database (ACE), not a Jet database"_s);
    if (!Empieza(inicioArchivo, 0, MagiaJet, 4) || !Empieza(inicioArchivo, D::Firma, FirmaJet, 16)
        || inicioArchivo.size() <= D::Version)
        throw ErrorBaseDatos(u"The file is not a Jet database"_s);

    TEncabezadoJet encabezado;
    encabezado.Version = quint8(inicioArchivo[D::Version]);
    if (encabezado.Version != VersionJet3 && encabezado.Version != VersionJet4)
        throw ErrorBaseDatos(
            u"The Jet database version %1 is not supported"_s.arg(encabezado.Version));
    encabezado.TamanoPagina = TamanoPaginaJet(encabezado.Version);
    if (tamanoArchivo < encabezado.TamanoPagina || inicioArchivo.size() < encabezado.TamanoPagina)
        throw ErrorBaseDatos(u"The file is damaged: it is shorter than one page"_s);
    if (tamanoArchivo % encabezado.TamanoPagina != 0)
        throw ErrorBaseDatos(u"The file is damaged: its size is not a whole number of pages"_s);
    encabezado.Paginas = tamanoArchivo / encabezado.TamanoPagina;
    // Page 2 holds the definition of the catalog table.
    if (encabezado.Paginas < 3)
        throw ErrorBaseDatos(u"The file is damaged: it ends before its catalog"_s);
    if (tamanoArchivo > MaximoBytes)
        throw ErrorBaseDatos(u"The file is too large for a Jet database"_s);

    QByteArray pagina = inicioArchivo.left(encabezado.TamanoPagina);
    AplicarRc4(QByteArrayView(ClaveRc4EncabezadoJet, 4), pagina.data() + D::InicioCifrado,
        LargoBloqueCifradoJet(encabezado.Version));
    const char* p = pagina.constData();
    encabezado.PaginaCodigos = qFromLittleEndian<quint16>(p + D::PaginaCodigos);
    encabezado.ClaveBaseDatos = qFromLittleEndian<quint32>(p + D::ClaveBaseDatos);
    encabezado.CampoPassword = pagina.mid(D::Password, LargoCampoPasswordJet(encabezado.Version));
    if (encabezado.Version == VersionJet4) {
        encabezado.FechaCreacion = qFromLittleEndian<double>(p + D::FechaCreacion);
        AplicarMascaraFechaJet4(encabezado.CampoPassword.data(),
            int(encabezado.CampoPassword.size()), encabezado.FechaCreacion);
    }
    return encabezado;
}
