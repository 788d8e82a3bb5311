#pragma once

#include <QIODevice>

#include <memory>

// Standard output or standard error of the process, every write handed to the system at once,
// so that one that fails (a full disk, a closed pipe) shows in its count. A reader that closed
// its end of a pipe is told apart: there is nobody left to tell it to.
class TSalidaEstandar : public QIODevice {
public:
    enum class TCanal { Salida, Errores };

    explicit TSalidaEstandar(TCanal canal = TCanal::Salida);
    ~TSalidaEstandar() override;

    bool isSequential() const override { return true; }
    // Whether a write failed because nobody reads any more.
    bool LectorCerrado() const { return Cerrado; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 cantidad) override;

private:
    class TConsola;

    // Writes what it can of `cantidad` bytes; -1 with errno on failure.
    qint64 Escribir(const char* datos, qint64 cantidad);

    const int Descriptor;
    // The Windows console the stream shows in; none for a file or a pipe, and elsewhere.
    const std::unique_ptr<TConsola> Consola;
    bool Cerrado = false;
};
