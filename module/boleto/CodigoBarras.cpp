#include "module/boleto/CodigoBarras.h"

#include "module/boleto/CobrancaRotinas.h"

namespace boleto {

QString LinhaDigitavelDe(QStringView codigo) {
    // A code that is not 44 characters is still cut by position, as far as it goes.
    if (codigo.size() != 44) {
        const auto parte = [&](qsizetype pos, qsizetype n) { return codigo.mid(pos, n); };
        QString linha;
        const auto campo = [&](QStringView a, QStringView b) {
            const qsizetype inicio = linha.size();
            linha += a;
            linha += b;
            linha += QChar(char16_t(u'0' + digitos::Modulo10(QStringView(linha).mid(inicio))));
            linha.insert(inicio + 5, QLatin1Char('.'));
        };
        campo(parte(0, 4), parte(19, 5));
        linha += QLatin1Char(' ');
        campo(parte(24, 10), {});
        linha += QLatin1Char(' ');
        campo(parte(34, 10), {});
        return linha + QLatin1Char(' ') + parte(4, 1) + QLatin1Char(' ') + parte(5, 14);
    }
    // "AAAAA.AAAAD BBBBB.BBBBBD CCCCC.CCCCCD G FFFFVVVVVVVVVV", written in place.
    QString linha(54, QLatin1Char(' '));
    QChar* l = linha.data();
    const auto campo = [&](int destino, QStringView digitos_) {
        int j = destino;
        for (qsizetype i = 0; i < digitos_.size(); ++i) {
            if (j == destino + 5) l[j++] = QLatin1Char('.');
            l[j++] = digitos_[i];
        }
        l[j] = QChar(char16_t(u'0' + digitos::Modulo10(digitos_)));
    };
    QChar campo1[9];
    for (int i = 0; i < 4; ++i) campo1[i] = codigo[i];
    for (int i = 0; i < 5; ++i) campo1[4 + i] = codigo[19 + i];
    campo(0, QStringView(campo1, 9));
    campo(12, codigo.mid(24, 10));
    campo(25, codigo.mid(34, 10));
    l[38] = codigo[4];
    for (int i = 0; i < 14; ++i) l[40 + i] = codigo[5 + i];
    return linha;
}

QString TCobCodBar::LinhaDigitavel() const { return LinhaDigitavelDe(Codigo); }

QString TCobCodBar::Elementos() const {
    static const char* const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    for (QChar c : Codigo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QStringLiteral("Erro");
    QString digitos = Codigo;
    if (digitos.size() % 2 != 0) digitos.prepend(QLatin1Char('0'));

    QString r;
    r.reserve(4 + digitos.size() * 5 + 3);
    r += QLatin1String("0000");
    for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
        const char* barras = kPadroes[digitos[i].unicode() - '0'];
        const char* espacos = kPadroes[digitos[i + 1].unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            r += QLatin1Char(barras[k]);
            r += QLatin1Char(espacos[k]);
        }
    }
    r += QLatin1String("100");
    return r;
}

QImage TCobCodBar::Imagem() const {
    const QString elementos = Elementos();
    if (elementos == QLatin1String("Erro")) return {};
    int largura = 0;
    for (QChar e : elementos) largura += e == QLatin1Char('1') ? 3 : 1;

    QImage img(largura, 50, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    int x = 0;
    for (qsizetype i = 0; i < elementos.size(); ++i) {
        const int w = elementos[i] == QLatin1Char('1') ? 3 : 1;
        if (i % 2 == 0)  // the first, third ... elements are bars
            for (int dx = 0; dx < w; ++dx)
                for (int y = 0; y < 50; ++y) img.setPixel(x + dx, y, 1);
        x += w;
    }
    return img;
}

}  // namespace boleto
