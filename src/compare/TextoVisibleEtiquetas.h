#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text a reader sees of a verse marked up with the tags in angle brackets that MySword
// and theWord share, as TextoVisible reads an e-Sword verse's RTF:
// - a title, <TS>…<Ts> or with a level <TS1>…<Ts1> (closed by <Ts> as well), stays, set apart
//   from the verse by a space, as e-Sword's headings stay;
// - layout, <CM> <CL> <CI> <PF0>… <PI0>… and the HTML <br> <p> </p>, reads as a space;
// - character styles keep their text: <FI> <Fi> <FR> <Fr> <FU> <Fu> <FO> <Fo> go, as do
//   inline HTML tags (<b> <i> <u> <font …> <span …> <a …>, their closing forms and any tag
//   not named here), whose attributes may be quoted or bare;
// - what is no verse text goes whole: notes, <RF> (or <RF with attributes>) up to <Rf>;
//   cross references, <RX …> alone or <RX> up to <Rx>; raised text, <sup> up to </sup>, for
//   it holds note markers as e-Sword's raised runs do; Strong's numbers and morphology,
//   <WG…> <WH…> <WT…>, have no text;
// - a tag is a < followed by a letter or / up to the next > (outside a quoted attribute
//   value); a < that starts none is text;
// - the entities &amp; &lt; &gt; &quot; &apos; &nbsp; &ndash; &mdash; &lsquo; &rsquo;
//   &ldquo; &rdquo; &hellip; and numeric ones (&#8212; &#x2014;) are the characters they
//   name; any other & is text, and so is a numeric one that names no character (a
//   surrogate, zero or beyond U+10FFFF);
// - runs of whitespace, as TextoVisible has it, become one space; the ends are trimmed.
// Family tags are case-sensitive, HTML tag names are not. A text that needs none of this
// comes back as it is, sharing its data.
QString TextoVisibleEtiquetas(const QString& texto);

// !TextoVisibleEtiquetas(texto).isEmpty(), reading only up to the first visible character;
// also on UTF-8 bytes.
bool TieneTextoVisibleEtiquetas(QStringView texto);
bool TieneTextoVisibleEtiquetas(QByteArrayView utf8);

// Whether two UTF-8 texts read alike, without decoding them: the same reading on the bytes,
// where bytes that are no UTF-8 stay as they are and only match themselves.
bool MismoTextoVisibleEtiquetas(QByteArrayView utf8, QByteArrayView otroUtf8);
