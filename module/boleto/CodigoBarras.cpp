#include "module/boleto/CodigoBarras.h"

#include "module/boleto/CampoDigitos.h"
#include "module/boleto/CobrancaRotinas.h"

#include <cstring>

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
    const char16_t* c = codigo.utf16();
    std::uint8_t d[44];
    if (digitos::TextoParaDigitos(c, 44, d)) {
        // All digits (every code the engine makes): the three Modulo 10 digits as numbers.
        std::uint8_t campo1[9];
        std::memcpy(campo1, d, 4);
        std::memcpy(campo1 + 4, d + 19, 5);
        QString linha(54, Qt::Uninitialized);
        char16_t* l = reinterpret_cast<char16_t*>(linha.data());
        const auto copiar = [&](int destino, int origem, int n) {
            std::memcpy(l + destino, c + origem, size_t(n) * sizeof(char16_t));
        };
        copiar(0, 0, 4);
        l[4] = c[19];
        l[5] = u'.';
        copiar(6, 20, 4);
        l[10] = char16_t(u'0' + digitos::Modulo10(campo1, 9));
        l[11] = u' ';
        copiar(12, 24, 5);
        l[17] = u'.';
        copiar(18, 29, 5);
        l[23] = char16_t(u'0' + digitos::Modulo10(d + 24, 10));
        l[24] = u' ';
        copiar(25, 34, 5);
        l[30] = u'.';
        copiar(31, 39, 5);
        l[36] = char16_t(u'0' + digitos::Modulo10(d + 34, 10));
        l[37] = u' ';
        l[38] = c[4];
        l[39] = u' ';
        copiar(40, 5, 14);
        return linha;
    }
    // A character that is no digit: the routine below names it in its error.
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
