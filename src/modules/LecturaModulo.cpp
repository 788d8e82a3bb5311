#include "modules/LecturaModulo.h"

#include "modules/Dato.h"
#include "texts/Constantes.h"
#include "texts/Formato.h"

#include <QFileInfo>
#include <QStringList>

using Constantes::Msj;

ErrorLecturaModulo::ErrorLecturaModulo(const QString& ruta, const QString& razon)
    : ErrorQuelvaro(Formatear(
        Constantes::Texto(Msj::NOSEPUEDELEERMODULO), { QFileInfo(ruta).fileName(), razon }))
{
}

QString RazonDato(
    const QString& tabla, const QString& columna, const QString& fila, const QString& razon)
{
    return Formatear(Constantes::Texto(Msj::DATOENTABLA), { tabla, columna, fila, razon });
}

QString FilaEnMensaje(
    const TFilasModulo& filas, qsizetype fila, std::initializer_list<int> columnas)
{
    QStringList valores;
    for (const int columna : columnas)
        valores.append(
            filas.Columnas().at(columna) + u' ' + DatoEnMensaje(DatoDeFilas(filas, fila, columna)));
    return u'(' + valores.join(QStringLiteral(", ")) + u')';
}
