/*
 * Sorts the checked books into testaments and cuts them into groups, each with the filter clause
 * that queries its verses. Books are first collected in list order, then sorted, and only then
 * grouped, so that each group is an ascending stretch. Old Testament groups come before the other
 * one.
 */
#include "compare/SeleccionLibros.h"

#include "modules/LibrosBiblia.h"

#include <utility>

namespace {

constexpr int MaximoLibrosEnUnGrupo = 17;

// Clause and group are appended together, which keeps both lists in step by index. Books 1 and 2
// give "where  [Book ID] in (1,2)".
void AgregarGrupo(TLibrosSeleccionados& seleccion, const TNumerosLibro& libros)
{
    QStringList numeros;
    for (const quint8 libro : libros)
        numeros.append(QString::number(libro));
    seleccion.Condiciones.append(
        QStringLiteral("where  [Book ID] in (") + numeros.join(u',') + u')');
    seleccion.Grupos.append(TIndices { libros });
}

} // namespace

void OrdenarLibros(TNumerosLibro& libros)
{
    bool intercambiados = true;
    while (intercambiados) {
        intercambiados = false;
        for (qsizetype i = 0; i + 1 < libros.size(); ++i) {
            if (libros[i] > libros[i + 1]) {
                std::swap(libros[i], libros[i + 1]);
                intercambiados = true;
            }
        }
    }
}

void ObtenerLibrosSeleccionados(const QVector<TLibroLista>& cajas, TLibrosSeleccionados& seleccion)
{
    // Starting from an empty record keeps a second call from adding to the earlier selection.
    seleccion = TLibrosSeleccionados {};
    // Both catalogues agree on the testament of every book they share and the apocrypha only
    // exist in the larger one, so it answers for either list.
    const TCatalogoLibros& catalogo = LibrosConApocrifos();
    for (const TLibroLista& caja : cajas) {
        if (!caja.Marcado)
            continue;
        ++seleccion.Cantidad;
        const auto libro = static_cast<quint8>(caja.Libro);
        seleccion.Libros.append(libro);
        // Any testament other than "A" counts as New, so no checked book is left out of both
        // lists.
        if (DatosLibro(catalogo, libro).Testamento == u"A")
            seleccion.LibrosAntiguoTestamento.append(libro);
        else
            seleccion.LibrosNuevoTestamento.append(libro);
    }
    OrdenarLibros(seleccion.Libros);
    OrdenarLibros(seleccion.LibrosAntiguoTestamento);
    OrdenarLibros(seleccion.LibrosNuevoTestamento);

    const TNumerosLibro& antiguo = seleccion.LibrosAntiguoTestamento;
    if (antiguo.size() > MaximoLibrosEnUnGrupo) {
        // The division rounds down and the third group takes the remainder: 39 books give 13, 13
        // and 13, while 46 give 15, 15 and 16.
        const qsizetype porGrupo = antiguo.size() / 3;
        AgregarGrupo(seleccion, antiguo.mid(0, porGrupo));
        AgregarGrupo(seleccion, antiguo.mid(porGrupo, porGrupo));
        AgregarGrupo(seleccion, antiguo.mid(2 * porGrupo));
    } else if (!antiguo.isEmpty()) {
        AgregarGrupo(seleccion, antiguo);
    }
    if (!seleccion.LibrosNuevoTestamento.isEmpty())
        AgregarGrupo(seleccion, seleccion.LibrosNuevoTestamento);
}
