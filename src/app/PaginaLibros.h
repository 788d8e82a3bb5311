#pragma once

#include "compare/EjecucionComparacion.h"

#include <QVector>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class TArchivoIni;

// The book page: one check box per book of the catalogue in force, in columns of 17, the Old
// Testament on the left half and the New Testament on the right half, and a toggle for each
// testament. Without an origin shown it holds only a notice.
class TPaginaLibros : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaLibros(QWidget* padre = nullptr);

    // Builds the list anew for the 66- or the 78-book catalogue; `presente` tells whether the
    // origin holds a book. An error it raises ends the build half done: LimpiarLibros clears it.
    void ConstruirListaLibros(bool conApocrifos, const std::function<bool(int libro)>& presente);
    void LimpiarLibros();
    // The toggles once an origin is shown, the notice while none is.
    void MostrarOrigen(bool mostrado);

    // 0 while the canonical list is the one built last, 1 while the one with the apocrypha is.
    quint8 ListaLibrosEnUso() const { return ListaEnUso; }
    // The boxes of the list in use, in display order.
    QVector<TLibroLista> Libros() const;
    // Checks the books as `antes` (a list built earlier) had them; books it lacks stay as built.
    void ConservarSeleccion(const QVector<TLibroLista>& antes);

    void CargarTextos(const TArchivoIni& idioma);

private:
    const QVector<QCheckBox*>& LibrosEnUso() const;
    void MarcarTestamento(const QString& letraTestamento, bool marcar);
    void ChckBxAntiguoTestamentoClick();
    void ChckBxNuevoTestamentoClick();

    quint8 ListaEnUso = 0;
    QVector<QCheckBox*> ChckBxsLibrosCanonicos;
    QVector<QCheckBox*> ChckBxsLibrosConApocrifos;
    QLabel* LblSeleccioneBibliaOrigen;
    QCheckBox* ChckBxAntiguoTestamento;
    QCheckBox* ChckBxNuevoTestamento;
};
