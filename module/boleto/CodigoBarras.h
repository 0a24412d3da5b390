#pragma once
// TCobCodBar: the 44-digit bar code of one title, its typeable line and the interleaved
// 2 of 5 picture. Both are computed from Codigo on every read.
#include <QImage>
#include <QString>

namespace boleto {

class TCobCodBar {
public:
    TCobCodBar() = default;
    explicit TCobCodBar(QString codigo) : Codigo(std::move(codigo)) {}

    QString Codigo;

    // "BBBMC.CCCCD CCCCC.CCCCCD CCCCC.CCCCCD D FFFFVVVVVVVVVV": 54 characters for 44 digits.
    QString LinhaDigitavel() const;
    // The bar elements ("0" narrow, "1" wide), alternating bar and space, start and stop
    // patterns included; "Erro" when the code holds anything but digits.
    QString Elementos() const;
    // Black bars on white, 50 pixels high, 1 pixel narrow and 3 wide; a null image when
    // the code is not all digits.
    QImage Imagem() const;
};

// The typeable line of a code (the routine behind LinhaDigitavel).
QString LinhaDigitavelDe(QStringView codigo);

}  // namespace boleto
