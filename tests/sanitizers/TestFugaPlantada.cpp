// Built only with QUELVARO_FUGA_PLANTADA, for scripts/comprobar-fugas.sh: it leaks on purpose,
// once from a test function and once from an event handler, as a fault in our own code would.
// Both paths run through Qt; the leak checker must report both all the same.
#include "texts/Errores.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

namespace {

ErrorQuelvaro* volatile Perdida = nullptr;

void Fugar()
{
    Perdida = new ErrorQuelvaro(QStringLiteral("memoria que nadie libera"));
    Perdida = nullptr;
}

} // namespace

class TestFugaPlantada : public QObject {
    Q_OBJECT

private slots:
    void desdeUnaPrueba() { Fugar(); }

    void desdeUnEvento()
    {
        bool hecho = false;
        QTimer::singleShot(0, this, [&] {
            Fugar();
            hecho = true;
        });
        QTRY_VERIFY(hecho);
    }
};

QTEST_GUILESS_MAIN(TestFugaPlantada)
#include "TestFugaPlantada.moc"
