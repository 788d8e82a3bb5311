#include "modules/jet/PasswordJet.h"

#include "modules/jet/TextoJet.h"
#include "texts/Errores.h"

using namespace Qt::StringLiterals;

QString PasswordGuardadoJet(const TEncabezadoJet& encabezado)
{
    const QByteArray& campo = encabezado.CampoPassword;
    if (encabezado.Version == VersionJet3) {
        const qsizetype fin = campo.indexOf('\0');
        return DecodificarPaginaCodigos(
            QByteArrayView(campo).first(fin < 0 ? campo.size() : fin), encabezado.PaginaCodigos);
    }
    QString password;
    for (qsizetype i = 0; i + 1 < campo.size(); i += 2) {
        const char16_t unidad = char16_t(quint8(campo[i]) | (quint8(campo[i + 1]) << 8));
        if (unidad == 0)
            break;
        password.append(QChar(unidad));
    }
    return password;
}

void VerificarPasswordJet(const TEncabezadoJet& encabezado, const QString& tecleado)
{
    const QString guardado = PasswordGuardadoJet(encabezado);
    if (!guardado.isEmpty() && guardado != tecleado)
        throw ErrorPassword(u"Not a valid password."_s);
}
