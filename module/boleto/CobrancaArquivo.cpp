// The collection's remittance and return files: finding the bank class, and the files on disk.
#include "module/boleto/ArquivoCnab.h"
#include "module/boleto/ArquivoTexto.h"
#include "module/boleto/BancoRegistro.h"
#include "module/boleto/Cobranca.h"
#include "platform/base/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace boleto {
namespace {

constexpr MensagensConsulta kMsgRemessa{"Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
                                        "A geração de arquivo remessa para o banco %1 não está disponível"};
constexpr MensagensConsulta kMsgRetorno{"Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
                                        "O processamento de arquivo retorno do banco %1 não está disponível"};

}  // namespace

QStringList LerLinhasArquivo(const QString& nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        throw base::Exception(QStringLiteral("Não foi possível ler %1: %2").arg(nome, f.errorString()));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw base::Exception(QStringLiteral("Não foi possível ler %1: %2").arg(nome, f.errorString()));
    return LinhasDeBytes(bytes);
}

QStringList LinhasDeBytes(const QByteArray& bytes) {
    QStringList linhas;
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        const bool ultima = fim < 0;
        if (ultima) fim = bytes.size();
        qsizetype corte = fim;
        if (corte > inicio && bytes[corte - 1] == '\r') --corte;
        // One byte, one character: a line's length is its length in bytes.
        linhas << QString::fromLatin1(bytes.constData() + inicio, corte - inicio);
        inicio = fim + 1;
    }
    return linhas;
}

void GravarArquivo(const QString& nome, const QByteArray& conteudo) {
    // Written beside the target and renamed over it when complete: a failure leaves any
    // older file untouched and no partial one.
    QSaveFile f(nome);
    if (!f.open(QIODevice::WriteOnly))
        throw base::Exception(QStringLiteral("Não foi possível gravar %1: %2").arg(nome, f.errorString()));
    if (f.write(conteudo) != conteudo.size() || !f.commit())
        throw base::Exception(QStringLiteral("Não foi possível gravar %1: %2").arg(nome, f.errorString()));
}

QByteArray BytesDeLinhas(const QStringList& linhas) {
    qsizetype total = 0;
    for (const QString& l : linhas) total += l.size() + 2;
    QByteArray b;
    b.reserve(total);
    for (const QString& l : linhas) {
        for (QChar ch : l) {
            if (ch.unicode() > 0xFF)
                throw base::Exception(QStringLiteral("O caractere '%1' não cabe no arquivo").arg(ch));
            b += char(ch.unicode());
        }
        b += "\r\n";
    }
    return b;
}

bool TCobranca::GerarRemessa() {
    if (Titulos.Count() == 0)
        throw base::Exception(
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    QStringList remessa;
    const bool ok = ChamarBanco(Titulos[0].Banco().Codigo(), TOperacaoBanco::GerarRemessa, kMsgRemessa,
                                [&](const TBancoClasse& b) { return b.GerarRemessa(*this, remessa); });
    if (ok) GravarArquivo(NomeArquivo, BytesDeLinhas(remessa));
    return ok;
}

bool TCobranca::LerRetorno() {
    Titulos.Clear();
    if (!QFileInfo(NomeArquivo).isFile())
        throw base::Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    const QStringList linhas = LerLinhasArquivo(NomeArquivo);
    if (linhas.size() < 3) return false;

    const QString& primeira = linhas.front();
    QString banco;
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        if (primeira[142] != u'2')
            throw base::Exception(NomeArquivo +
                                  QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        banco = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.startsWith(QLatin1String(cnab::kRetornoCnab400)))
            throw base::Exception(NomeArquivo +
                                  QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        banco = primeira.mid(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw base::Exception(NomeArquivo +
                              QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    TipoMovimento = tmRetorno;
    // The bank's own answer: a bank that reads nothing says so.
    return ChamarBanco(banco, TOperacaoBanco::LerRetorno, kMsgRetorno,
                       [&](const TBancoClasse& b) { return b.LerRetorno(*this, linhas); });
}

}  // namespace boleto
