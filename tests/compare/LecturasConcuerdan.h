#pragma once

#include <QRandomGenerator>
#include <QtTest>

// The reading on UTF-8 bytes, which the comparison uses, and the reading of the text, which
// the verse view and the detail show, agree: texts made of the same pieces of visible text,
// each written in one of its random forms (`piezas`: each piece's forms), read alike; one
// piece changed, they differ in both. `leer` reads a text, `misma` compares two UTF-8 texts
// as read, `tiene` tells whether a UTF-8 text holds anything visible.
template <typename FLeer, typename FMisma, typename FTiene>
void LecturasConcuerdan(
    const QList<QStringList>& piezas, quint32 semilla, FLeer leer, FMisma misma, FTiene tiene)
{
    QRandomGenerator azar(semilla);
    const auto escribir = [&](const QList<int>& elegidas) {
        QString texto;
        for (const int pieza : elegidas) {
            const QStringList& formas = piezas.at(pieza);
            texto += formas.at(azar.bounded(formas.size()));
        }
        return texto;
    };
    for (int caso = 0; caso < 2000; ++caso) {
        QList<int> elegidas;
        for (int i = azar.bounded(1, 8); i > 0; --i)
            elegidas.append(azar.bounded(piezas.size()));
        QList<int> otras = elegidas;
        if (azar.bounded(3) == 0)
            otras[azar.bounded(otras.size())] = azar.bounded(piezas.size());
        const QString uno = escribir(elegidas);
        const QString otro = escribir(otras);
        const bool iguales = leer(uno) == leer(otro);
        QVERIFY2(misma(uno.toUtf8(), otro.toUtf8()) == iguales, qPrintable(uno + u" | "_qs + otro));
        QCOMPARE(tiene(uno.toUtf8()), !leer(uno).isEmpty());
        if (elegidas == otras)
            QVERIFY2(iguales, qPrintable(uno + u" | "_qs + otro));
    }
}
