#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <optional>

// A CSV table read by the rules of RFC 4180: records end in CR LF; a quoted field may hold
// commas, CR LF and line feeds, and doubled quotes stand for one. None when the text breaks
// them (a quote inside an unquoted field, text after a closing quote, an open quote at the end,
// a record not ended by CR LF).
inline std::optional<QList<QStringList>> LeerCsv(const QByteArray& utf8)
{
    const QString texto = QString::fromUtf8(utf8);
    QList<QStringList> filas;
    QStringList fila;
    QString campo;
    qsizetype i = 0;
    const auto fin = [&] { return i >= texto.size(); };
    while (!fin()) {
        if (texto[i] == u'"') {
            ++i;
            for (;;) {
                if (fin())
                    return std::nullopt;
                if (texto[i] == u'"') {
                    if (i + 1 < texto.size() && texto[i + 1] == u'"') {
                        campo += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += texto[i++];
            }
        } else {
            while (!fin() && texto[i] != u',' && texto[i] != u'\r' && texto[i] != u'\n') {
                if (texto[i] == u'"')
                    return std::nullopt;
                campo += texto[i++];
            }
        }
        fila.append(campo);
        campo.clear();
        if (fin())
            return std::nullopt;
        if (texto[i] == u',') {
            ++i;
            continue;
        }
        if (texto.mid(i, 2) != u"\r\n")
            return std::nullopt;
        i += 2;
        filas.append(fila);
        fila.clear();
    }
    return filas;
}

// Skips the test where the build has no Python to read the page with (a cross build).
#ifdef QUELVARO_PYTHON
#define SALTAR_SIN_PYTHON()
#else
#define SALTAR_SIN_PYTHON() QSKIP("this build has no Python to read HTML pages with")
#endif

// What Python's html.parser finds in an exported HTML page (tests/support/comprobar_html.py:
// the header lines, the totals' cells, each finding's line, texts and marks), or the reason it
// refuses the page in `error`.
inline QJsonObject LeerHtml(const QString& ruta, QString& error)
{
#ifndef QUELVARO_PYTHON
    error = QStringLiteral("no Python to read %1 with").arg(ruta);
    return {};
#else
    QProcess python;
    python.start(QStringLiteral(QUELVARO_PYTHON),
        { QStringLiteral(QUELVARO_COMPROBAR_HTML), ruta });
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit
        || python.exitCode() != 0) {
        error = QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return {};
    }
    QJsonParseError lectura {};
    const QJsonDocument documento = QJsonDocument::fromJson(python.readAllStandardOutput(), &lectura);
    if (lectura.error != QJsonParseError::NoError)
        error = lectura.errorString();
    return documento.object();
#endif
}
