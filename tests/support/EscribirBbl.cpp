#include "ModuloPrueba.h"

#include "EscritorJet4.h"
#include "modules/jet/TiposJet.h"

using namespace Qt::StringLiterals;

namespace {

// A null QString is written as NULL, as the e-Sword 9 writer binds it.
QVariant TextoONulo(const QString& texto)
{
    return texto.isNull() ? QVariant() : QVariant(texto);
}

} // namespace

// Jet has no NULL Boolean: a null Apocrifos is written as false.
void EscribirBbl(const QString& ruta, const TModuloPrueba& modulo, const QString& password,
    bool codificarPaginas)
{
    TTablaEscritorJet4 detalles { u"Details"_s,
        { { u"Description"_s, TipoJetTexto }, { u"Abbreviation"_s, TipoJetTexto },
            { u"Comments"_s, TipoJetTexto }, { u"Apocrypha"_s, TipoJetBooleano } },
        {} };
    detalles.Filas.append({ TextoONulo(modulo.Descripcion), TextoONulo(modulo.Abreviatura),
        TextoONulo(modulo.Comentarios), modulo.Apocrifos.toBool() });

    TTablaEscritorJet4 biblia { u"Bible"_s,
        { { u"Book ID"_s, TipoJetLargo }, { u"Chapter"_s, TipoJetLargo },
            { u"Verse"_s, TipoJetLargo }, { u"Scripture"_s, TipoJetMemo } },
        {} };
    biblia.Filas.reserve(modulo.Versiculos.size());
    for (const TVersiculoPrueba& v : modulo.Versiculos) {
        const QVariant texto = v.Texto.isNull() ? QVariant() : QVariant(v.Texto.toString());
        biblia.Filas.append({ v.Libro, v.Capitulo, v.Versiculo, texto });
    }

    TOpcionesEscritorJet4 opciones;
    opciones.Password = password;
    opciones.ClaveBaseDatos = codificarPaginas ? 0x5A17C0DEu : 0u;
    EscribirJet4(ruta, { detalles, biblia }, opciones);
}
