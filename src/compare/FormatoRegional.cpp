#include "compare/FormatoRegional.h"

#include <QLocale>

#include <cmath>

namespace {

QString DosDigitos(qint64 numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QChar(u'0'));
}

// The first character of a locale pattern that is neither a field letter, a quote nor a
// blank. A pattern such as the C locale's "d MMM yyyy" has none: its blanks only set a month
// name apart, and the numeric date would read "16 12 2026".
QChar SeparadorDePatron(const QString& patron, QChar predeterminado)
{
    for (const QChar c : patron) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    }
    return predeterminado;
}

} // namespace

TFormatoRegional TFormatoRegional::DelSistema()
{
    return DelLugar(QLocale::system());
}

TFormatoRegional TFormatoRegional::DelLugar(const QLocale& local)
{
    TFormatoRegional regional;
    const QString decimal = local.decimalPoint();
    if (decimal.size() == 1)
        regional.SeparadorDecimal = decimal.at(0);
    regional.SeparadorFecha
        = SeparadorDePatron(local.dateFormat(QLocale::ShortFormat), regional.SeparadorFecha);
    regional.SeparadorHora
        = SeparadorDePatron(local.timeFormat(QLocale::ShortFormat), regional.SeparadorHora);
    return regional;
}

namespace FormatoRegional {

QString Porcentaje(double valor, const TFormatoRegional& regional)
{
    const double centesimos = std::round(valor * 100);
    QString texto = QString::number(centesimos / 100, 'f', 2);
    texto.replace(u'.', regional.SeparadorDecimal);
    return texto;
}

QString FechaHora(const QDateTime& momento, const TFormatoRegional& regional)
{
    const QDate fecha = momento.date();
    const QTime hora = momento.time();
    return DosDigitos(fecha.day()) + regional.SeparadorFecha + DosDigitos(fecha.month())
        + regional.SeparadorFecha + QStringLiteral("%1").arg(fecha.year(), 4, 10, QChar(u'0'))
        + u' ' + DosDigitos(hora.hour()) + regional.SeparadorHora + DosDigitos(hora.minute());
}

QString Duracion(qint64 milisegundos, const TFormatoRegional& regional)
{
    const qint64 segundos = qMax<qint64>(0, milisegundos) / 1000;
    return DosDigitos(segundos / 3600 % 24) + regional.SeparadorHora
        + DosDigitos(segundos / 60 % 60) + regional.SeparadorHora + DosDigitos(segundos % 60);
}

} // namespace FormatoRegional
