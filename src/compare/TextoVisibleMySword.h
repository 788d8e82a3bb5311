#pragma once

#include <QString>

// The text a reader sees of a verse of a MySword Bible, whose text carries tags of its own
// in angle brackets, as TextoVisible reads an e-Sword verse's RTF:
// - notes, <RF> (or <RF with attributes>) up to <Rf>, go whole;
// - Strong's numbers and morphology, <WG…>, <WH…> and <WT…>, go;
// - italics, red letters and underlining, <FI> <Fi> <FR> <Fr> <FU> <Fu>, go;
// - paragraph and line breaks, <CM> <CL> <PF0>… , read as a space, and so do the tags of a
//   title, <TS> and <Ts>: the title stays, as e-Sword's headings do;
// - any other angle bracket is text;
// - runs of whitespace become one space; the ends are trimmed.
QString TextoVisibleMySword(const QString& texto);
