#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text a reader sees of a verse whose text carries RTF control words inline, as e-Sword
// modules store it:
// - control words (\b, \cf6, \li-360) go with the one space that ends them, control symbols
//   go, braces go; \line, \par, \tab and \~ read as a space;
// - raised runs go whole, for they hold note markers and their numbers: from \upN (N > 0) to
//   \up0 and from \super to \nosupersub, or to the end of the group that raised them;
// - groups that are markup go whole: {\* ...} and {\fldinst ...}; a field's result stays;
// - \\, \{, \} and \'hh (a Windows-1252 byte) stay as the characters they stand for, and so do
//   \uN (a UTF-16 unit, negative above 32767; a pair of them one character) with the
//   characters that stand in for it skipped as \ucN says (1 unless it says otherwise), and
//   \emdash, \endash, \lquote, \rquote, \ldblquote, \rdblquote and \bullet;
// - runs of whitespace (QChar::isSpace: the ASCII tab, line feed, vertical tab, form feed,
//   carriage return and space, U+0085 and the Unicode spaces and line and paragraph
//   separators) become one space; the ends are trimmed.
// Headings stay: they are text the reader sees. A text that needs none of this comes back
// as it is, sharing its data.
QString TextoVisible(const QString& texto);

// !TextoVisible(texto).isEmpty(), reading only up to the first visible character; also on
// UTF-8 bytes.
bool TieneTextoVisible(QStringView texto);
bool TieneTextoVisible(QByteArrayView utf8);

// Whether two UTF-8 texts read alike, without decoding them: the same reading on the bytes,
// where bytes that are no UTF-8 stay as they are and only match themselves.
bool MismoTextoVisible(QByteArrayView utf8, QByteArrayView otroUtf8);
