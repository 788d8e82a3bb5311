#pragma once

#include <QIODevice>

// The process's standard output, every write handed to the system at once, so that one that
// fails (a full disk, a closed pipe) shows in its count. A reader that closed its end of a
// pipe is told apart: there is nobody left to tell it to.
class TSalidaEstandar : public QIODevice {
public:
    TSalidaEstandar();

    bool isSequential() const override { return true; }
    // Whether a write failed because nobody reads any more.
    bool LectorCerrado() const { return Cerrado; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 cantidad) override;

private:
    bool Cerrado = false;
};
