#include "ModeloComparacion.h"

#include "compare/Normalizacion.h"
#include "compare/TextoVisible.h"
#include "modules/LibrosBiblia.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

struct TFila {
    int Libro;
    int Capitulo;
    int Versiculo;
    QString Texto;
};

using TCapitulo = std::pair<int, int>;
using TClave = std::tuple<int, int, int>;

// The selected books, ascending, in the groups whose verses are queried together: the Old
// Testament (apocrypha included) in one group, or in three when it has 18 books or more,
// then all the others in one more.
QVector<QVector<int>> Grupos(QVector<int> libros, bool conApocrifos)
{
    std::sort(libros.begin(), libros.end());
    QVector<int> antiguo;
    QVector<int> otros;
    for (const int libro : libros)
        (DatosLibro(Catalogo(conApocrifos), libro).Testamento == u"A" ? antiguo : otros)
            .append(libro);
    QVector<QVector<int>> grupos;
    if (antiguo.size() >= 18) {
        const qsizetype tercio = antiguo.size() / 3;
        grupos = { antiguo.mid(0, tercio), antiguo.mid(tercio, tercio), antiguo.mid(2 * tercio) };
    } else if (!antiguo.isEmpty()) {
        grupos = { antiguo };
    }
    if (!otros.isEmpty())
        grupos.append(otros);
    return grupos;
}

// The rows of the group's books in book, chapter and verse order; rows with the same numbers
// in the order they are stored.
QVector<TFila> FilasDelGrupo(const TModuloPrueba& modulo, const QVector<int>& grupo)
{
    QVector<TFila> filas;
    for (const TVersiculoPrueba& v : modulo.Versiculos) {
        if (grupo.contains(v.Libro))
            filas.append({ v.Libro, v.Capitulo, v.Versiculo, v.Texto.toString() });
    }
    std::stable_sort(filas.begin(), filas.end(), [](const TFila& a, const TFila& b) {
        return TClave(a.Libro, a.Capitulo, a.Versiculo) < TClave(b.Libro, b.Capitulo, b.Versiculo);
    });
    return filas;
}

// The module that is searched, as the lookups see it.
struct TBuscado {
    QSet<int> Libros;
    QSet<TCapitulo> Capitulos;
    QMap<TClave, QStringList> Textos; // every row's text under its numbers, in query order

    explicit TBuscado(const QVector<TFila>& filas)
    {
        for (const TFila& f : filas) {
            Libros.insert(f.Libro);
            Capitulos.insert({ f.Libro, f.Capitulo });
            Textos[{ f.Libro, f.Capitulo, f.Versiculo }].append(f.Texto);
        }
    }
};

class TPasada {
public:
    TPasada(const TOpcionesComparacion& opciones, bool inversa, TModeloCorrida& modelo)
        : Opciones(opciones)
        , Inversa(inversa)
        , Modelo(modelo)
    {
    }

    // The walked module's rows of one group, each looked up in the other module's.
    void Grupo(const QVector<int>& libros, const QVector<TFila>& filas, const TBuscado& buscado)
    {
        QHash<int, qsizetype> primeraDelLibro;
        for (qsizetype i = filas.size() - 1; i >= 0; --i)
            primeraDelLibro[filas[i].Libro] = i;
        for (qsizetype i = 0; i < filas.size(); ++i) {
            // The book before was passed over: on to the group's next listed book, from its
            // first row when the walked module has it, else from the row at hand.
            if (!LibroPresente) {
                const qsizetype siguiente = libros.indexOf(LibroAnterior) + 1;
                if (siguiente == libros.size())
                    return;
                i = primeraDelLibro.value(libros[siguiente], i);
                LibroPresente = true;
            }
            Repeticion = 0;
            while (Repeticion < i && Clave(filas[i - Repeticion - 1]) == Clave(filas[i]))
                ++Repeticion;
            Fila(filas[i], buscado);
            LibroAnterior = filas[i].Libro;
            CapituloAnterior = filas[i].Capitulo;
        }
    }

private:
    static TClave Clave(const TFila& f) { return { f.Libro, f.Capitulo, f.Versiculo }; }

    void Fila(const TFila& r, const TBuscado& buscado)
    {
        if (r.Libro != LibroAnterior) {
            ++Modelo.LibrosComenzados;
            CapituloPresente = true;
            if (!buscado.Libros.contains(r.Libro)) {
                Existencia(TTipoHallazgo::LibroInexistente, r);
                LibroPresente = false;
                return;
            }
        }
        LibroPresente = true;
        // The chapter before is missing in the other module: the rest of it is passed over.
        if (!CapituloPresente && r.Capitulo == CapituloAnterior)
            return;
        if (r.Libro != LibroAnterior || r.Capitulo != CapituloAnterior)
            CapituloPresente = false;
        if (!CapituloPresente && !buscado.Capitulos.contains({ r.Libro, r.Capitulo })) {
            Existencia(TTipoHallazgo::CapituloInexistente, r);
            return;
        }
        CapituloPresente = true;
        const QStringList textos = buscado.Textos.value({ r.Libro, r.Capitulo, r.Versiculo });
        if (textos.isEmpty()) {
            Existencia(TTipoHallazgo::VersiculoInexistente, r);
            return;
        }
        if (Opciones.VersiculosDuplicados && textos.size() > 1)
            Hallar(TTipoHallazgo::VersiculoDuplicado, r);
        const QString propio = Leido(r.Texto);
        // row k of the verse here faces row k there, or the last one there
        const QString otro = Leido(textos.at(std::min(Repeticion, textos.size() - 1)));
        if (Opciones.DetectarVersiculosBlanco && otro.isEmpty())
            Hallar(TTipoHallazgo::VersiculoEnBlanco, r);
        if (Opciones.IgualdadVersiculos && propio != otro) {
            if (!Opciones.PorcentajeLargo) {
                Hallar(TTipoHallazgo::VersiculoDistinto, r);
            } else if (const double p = Porcentaje(propio, otro);
                       p >= Opciones.TextoPorcentaje.toInt()) {
                Hallar(TTipoHallazgo::DistintoEnPorcentaje, r, p);
            }
        }
    }

    QString Leido(const QString& texto) const
    {
        return Normalizado(Opciones.IgnorarFormato ? TextoVisible(texto) : texto, Opciones.Ignorar);
    }

    // How much longer the other text is, in percent of this one's characters.
    static double Porcentaje(const QString& propio, const QString& otro)
    {
        const qsizetype a = propio.toUcs4().size();
        const qsizetype b = otro.toUcs4().size();
        return b > a && a > 0 ? double((b - a) * 100) / double(a) : 0;
    }

    void Existencia(TTipoHallazgo tipo, const TFila& r)
    {
        if (Opciones.ExistenciaLibCapVer)
            Hallar(tipo, r);
    }

    void Hallar(TTipoHallazgo tipo, const TFila& r, double porcentaje = 0)
    {
        THallazgo h { tipo, r.Libro, r.Capitulo, r.Versiculo, porcentaje, Inversa };
        if (tipo == TTipoHallazgo::LibroInexistente)
            h.Capitulo = 0;
        if (tipo == TTipoHallazgo::LibroInexistente || tipo == TTipoHallazgo::CapituloInexistente)
            h.Versiculo = 0;
        else
            h.Fila = int(Repeticion);
        Modelo.Hallazgos.append(h);
    }

    const TOpcionesComparacion& Opciones;
    const bool Inversa;
    TModeloCorrida& Modelo;
    int LibroAnterior = 0;
    int CapituloAnterior = 0;
    qsizetype Repeticion = 0; // which of the rows stored under the verse the row at hand is
    bool LibroPresente = true;
    bool CapituloPresente = true;
};

} // namespace

TModeloCorrida ModeloComparacion(const TModuloPrueba& origen, const TModuloPrueba& comparar,
    const QVector<int>& libros, bool conApocrifos, const TOpcionesComparacion& opciones)
{
    TModeloCorrida modelo;
    const QVector<QVector<int>> grupos = Grupos(libros, conApocrifos);
    for (const bool inversa : { false, true }) {
        if (inversa && !opciones.InvertirComparacion)
            break;
        const TModuloPrueba& recorrido = inversa ? comparar : origen;
        const TModuloPrueba& buscado = inversa ? origen : comparar;
        TPasada pasada(opciones, inversa, modelo);
        for (const QVector<int>& grupo : grupos)
            pasada.Grupo(
                grupo, FilasDelGrupo(recorrido, grupo), TBuscado(FilasDelGrupo(buscado, grupo)));
    }
    return modelo;
}

QString LineaModelo(const THallazgo& h, const QString& abreviatura, bool conApocrifos)
{
    QString linea = abreviatura + u": "_qs + DatosLibro(Catalogo(conApocrifos), h.Libro).Nombre;
    if (h.Tipo != TTipoHallazgo::LibroInexistente)
        linea += u' ' + QString::number(h.Capitulo);
    if (h.Tipo != TTipoHallazgo::LibroInexistente && h.Tipo != TTipoHallazgo::CapituloInexistente)
        linea += u':' + QString::number(h.Versiculo);
    switch (h.Tipo) {
    case TTipoHallazgo::VersiculoDuplicado:
        return linea + u" está duplicado"_qs;
    case TTipoHallazgo::VersiculoEnBlanco:
        return linea + u" está en blanco"_qs;
    case TTipoHallazgo::VersiculoDistinto:
        return linea + u" es distinto"_qs;
    case TTipoHallazgo::DistintoEnPorcentaje:
        return linea + u" es distinto en un "_qs + QString::number(h.Porcentaje, 'f', 2) + u'%';
    default:
        return linea + u" no existe"_qs;
    }
}
