#include "module/boleto/command/BoletoCommand.h"

#include "module/boleto/command/ArquivoCommand.h"
#include "module/boleto/command/TituloJson.h"
#include "module/boleto/Cobranca.h"
#include "platform/base/Exceptions.h"

#include <QFile>

#include <ostream>

namespace {

const char kUso[] =
    "uso: erp-host boleto --title ARQUIVO.json\n"
    "  Lê um título em JSON (nomes das propriedades do modelo: Cedente.ContaBancaria.Banco.Codigo,\n"
    "  Cedente.ContaBancaria.CodigoAgencia, NossoNumero, Carteira, DataVencimento aaaa-mm-dd,\n"
    "  ValorDocumento \"1234.56\", ...) e escreve em JSON o banco, o nosso número e seu dígito,\n"
    "  o código de barras e a linha digitável.\n"
    "      erp-host boleto remessa --titles LISTA.json --out ARQUIVO [...]\n"
    "      erp-host boleto retorno ARQUIVO [--relatorio]\n"
    "      erp-host boleto pdf --title ARQUIVO.json [--imagem PNG] [--ficha PNG] [--preview]\n";

using Subcomando = int (*)(const QStringList& args, std::ostream& out, std::ostream& err);

// The subcommands by name; options alone (--title ...) are the title's bar code.
struct LinhaSubcomando {
    const char* nome;
    Subcomando rodar;
};
const LinhaSubcomando kSubcomandos[] = {
    {"remessa", [](const QStringList& a, std::ostream& o, std::ostream& e) { return boletojson::ComandoRemessa(a, o, e); }},
    {"retorno", [](const QStringList& a, std::ostream& o, std::ostream& e) {
         return boletojson::ComandoRetorno(a, o, e, [](const boleto::TCobranca& c) {
             return c.GerarRelatorio().join(u'\n') + u'\n';
         });
     }},
    {"pdf", [](const QStringList& a, std::ostream& o, std::ostream& e) { return boletojson::ComandoPdf(a, o, e); }},
};

std::string utf8(const QString& s) { return s.toStdString(); }

int erro(std::ostream& err, const QString& mensagem) {
    err << "erp-host boleto: " << utf8(mensagem) << '\n';
    return 1;
}

}  // namespace

int runBoletoCommand(const QStringList& argsEntrada, std::ostream& out, std::ostream& err) {
    QStringList args = argsEntrada;
    if (!args.isEmpty() && args.front() == QLatin1String("boleto")) args.pop_front();
    if (!args.isEmpty())
        for (const LinhaSubcomando& s : kSubcomandos)
            if (args.front() == QLatin1String(s.nome)) return s.rodar(args.mid(1), out, err);

    QString arquivo;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kUso;
            return 0;
        }
        if (a == QLatin1String("--title") && i + 1 < args.size() && arquivo.isEmpty()) {
            arquivo = args[++i];
        } else if (a.startsWith(QLatin1String("--title=")) && arquivo.isEmpty()) {
            arquivo = a.mid(8);
        } else {
            err << kUso;
            return erro(err, QStringLiteral("argumento inesperado \"%1\"").arg(a));
        }
    }
    if (arquivo.isEmpty()) {
        err << kUso;
        return erro(err, QStringLiteral("informe o título com --title ARQUIVO.json"));
    }

    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return erro(err, QStringLiteral("não foi possível ler %1: %2").arg(arquivo, f.errorString()));
    const QByteArray bytes = f.readAll();

    boletojson::Json json;
    try {
        json = boletojson::Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const boletojson::Json::exception& e) {
        return erro(err, QStringLiteral("%1 não é um JSON válido: %2").arg(arquivo, QString::fromUtf8(e.what())));
    }

    try {
        boleto::TTitulo titulo;
        boletojson::LerTitulo(json, titulo);
        const boleto::TCobCodBar codigo = titulo.CodigoBarra();

        boletojson::Json banco;
        banco["Codigo"] = utf8(titulo.Banco().Codigo());
        banco["Nome"] = utf8(titulo.Banco().Nome());
        boletojson::Json saida;
        saida["Banco"] = std::move(banco);
        saida["NossoNumero"] = utf8(titulo.NossoNumero);
        saida["DigitoNossoNumero"] = utf8(titulo.DigitoNossoNumero());
        saida["CodigoBarra"] = utf8(codigo.Codigo);
        saida["LinhaDigitavel"] = utf8(codigo.LinhaDigitavel());
        out << saida.dump(2) << '\n';
        return 0;
    } catch (const base::Exception& e) {
        return erro(err, e.Message());
    }
}
