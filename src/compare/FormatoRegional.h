#pragma once

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Separators of the user's locale for the report's dates, times and percentages.
struct TFormatoRegional {
    QChar SeparadorDecimal = u'.';
    QChar SeparadorFecha = u'/';
    QChar SeparadorHora = u':';
    static TFormatoRegional DelSistema();
    static TFormatoRegional DelLugar(const QLocale& lugar);
};

// The report's numbers, dates and times, written with the separators of the user's locale.
namespace FormatoRegional {

// Pattern "0.00": two decimals, halves rounded away from zero, no thousands separator.
QString Porcentaje(double valor, const TFormatoRegional& regional);
// Pattern "dd/mm/yyyy hh:mm", 24-hour clock.
QString FechaHora(const QDateTime& momento, const TFormatoRegional& regional);
// Pattern "HH:MM:SS"; whole days are dropped, as a time of day shows them.
QString Duracion(qint64 milisegundos, const TFormatoRegional& regional);

} // namespace FormatoRegional
