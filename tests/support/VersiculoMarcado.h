#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// A verse as a reader sees it, to be written with the markup of each format: the title
// before it, if any, and its words. The visible text is the title, a space, and the words
// with one space between them.
struct TVersiculoVisible {
    QString Titulo;
    QStringList Palabras;

    QString Texto() const;
};

// A random verse, of words with accents, typographic quotes and dashes, and the characters
// each markup writes in its own way (& < > " \ { }).
TVersiculoVisible VersiculoAlAzar(QRandomGenerator& azar);

// The verse as e-Sword writes it, in inline RTF, with random markup that a reader does not
// see: a bold coloured heading ended by \line, colours, bold, italics, underlining, raised
// note markers, \line between words, and characters as \uN, \'hh and symbols.
QString ConRtf(const TVersiculoVisible& versiculo, QRandomGenerator& azar);

// The verse in the tags MySword and theWord share (a theWord module holds the same text, one
// verse per line), with random markup that a reader does not see: a title with or without a
// level, character styles, inline HTML (small capitals through <font>), notes, cross
// references, Strong's numbers, superscript note letters, layout tags between words and
// entities.
QString ConEtiquetas(const TVersiculoVisible& versiculo, QRandomGenerator& azar);
