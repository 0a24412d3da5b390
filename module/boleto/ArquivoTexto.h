#pragma once
// Remittance and return files on disk: single-byte text, one record a line. Lines are
// written with CR LF (the last one too) and read ending in CR LF or LF; each byte is one
// character (Latin-1), so a line's length is its length in bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace boleto {

// The lines of a file; an unreadable file is an error naming it.
QStringList LerLinhasArquivo(const QString& nome);
QStringList LinhasDeBytes(const QByteArray& bytes);

// The bytes of the lines, each ending in CR LF; a character beyond one byte is an error.
QByteArray BytesDeLinhas(const QStringList& linhas);

// Writes `conteudo` to a temporary file beside `nome` and renames it into place when
// complete; a failure leaves any older file untouched.
void GravarArquivo(const QString& nome, const QByteArray& conteudo);

}  // namespace boleto
