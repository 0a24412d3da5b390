// erp-host boleto --title FILE.json, run in-process with temporary files.
#include "module/boleto/command/BoletoCommand.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

struct Resultado {
    int status;
    std::string out, err;
};

class BoletoCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString escrever(const std::string& conteudo, const char* nome = "titulo.json") {
        const QString caminho = dir.filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo.data(), qint64(conteudo.size()));
        return caminho;
    }

    static Resultado rodar(const QStringList& args) {
        std::ostringstream out, err;
        const int status = runBoletoCommand(args, out, err);
        return {status, out.str(), err.str()};
    }

    // Bank 341's example title: agency 0057, account 12345, wallet 110, own number 12345678.
    static Json tituloItau() {
        return Json::parse(R"({
            "Cedente": {
                "Nome": "Frigorífico Exemplo",
                "ContaBancaria": {"Banco": {"Codigo": "341"}, "CodigoAgencia": "0057",
                                  "NumeroConta": "12345", "DigitoConta": "7"},
                "CodigoCedente": "12345"
            },
            "Sacado": {"Nome": "Cliente", "TipoInscricao": "tiPessoaJuridica"},
            "NossoNumero": "12345678",
            "Carteira": "110",
            "EspecieDocumento": "edDuplicataMercantil",
            "DataVencimento": "2025-06-30",
            "ValorDocumento": "1234.56",
            "Instrucoes": ["Não receber após o vencimento"]
        })");
    }
};

}  // namespace

TEST_F(BoletoCommand, PrintsBankOwnNumberCodeAndLine) {
    const QString arquivo = escrever(tituloItau().dump());
    for (const QStringList& args : {QStringList{u"boleto"_qs, u"--title"_qs, arquivo}, QStringList{u"--title="_qs + arquivo}}) {
        const Resultado r = rodar(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const Json saida = Json::parse(r.out);
        const Json esperado = Json::parse(R"({
            "Banco": {"Codigo": "341", "Nome": "Banco Itaú S.A."},
            "NossoNumero": "12345678",
            "DigitoNossoNumero": "8",
            "CodigoBarra": "34195112800001234561101234567880057123457000",
            "LinhaDigitavel": "34191.10121 34567.880058 71234.570001 5 11280000123456"
        })");
        EXPECT_EQ(saida, esperado) << r.out;  // ordered: the keys in this order too
    }
}

TEST_F(BoletoCommand, BadInputGetsAClearMessageAndStatus1) {
    struct Caso {
        const char* descricao;
        std::function<void(Json&)> altera;
        const char* mensagem;
    } casos[] = {
        {"unknown bank", [](Json& j) { j["Cedente"]["ContaBancaria"]["Banco"]["Codigo"] = "999"; },
         "Os boletos para o banco 999 não estão disponíveis"},
        {"impossible date", [](Json& j) { j["DataVencimento"] = "2025-02-30"; },
         "DataVencimento: data inválida \"2025-02-30\" (esperado aaaa-mm-dd)"},
        {"local date format", [](Json& j) { j["DataVencimento"] = "30/06/2025"; }, "DataVencimento: data inválida"},
        {"comma amount", [](Json& j) { j["ValorDocumento"] = "1234,56"; }, "ValorDocumento: valor inválido \"1234,56\""},
        {"amount as a number", [](Json& j) { j["ValorDocumento"] = 1234.56; }, "ValorDocumento: esperado um valor decimal"},
        {"amount too large", [](Json& j) { j["ValorDocumento"] = "100000000.00"; }, "não cabe no código de barras"},
        {"unknown nested key", [](Json& j) { j["Cedente"]["ContaBancaria"]["Agencia"] = "1"; },
         "Cedente.ContaBancaria.Agencia: chave desconhecida"},
        {"unknown top key", [](Json& j) { j["Vencimento"] = "2025-06-30"; }, "Vencimento: chave desconhecida"},
        {"read-only property", [](Json& j) { j["Cedente"]["ContaBancaria"]["Banco"]["Nome"] = "X"; },
         "Cedente.ContaBancaria.Banco.Nome: propriedade somente leitura"},
        {"code as a number", [](Json& j) { j["Carteira"] = 110; }, "Carteira: esperado um texto entre aspas"},
        {"unknown enumeration value", [](Json& j) { j["EspecieDocumento"] = "DM"; },
         "EspecieDocumento: valor desconhecido \"DM\""},
        {"missing own number", [](Json& j) { j.erase("NossoNumero"); }, "campo obrigatório ausente: NossoNumero"},
        {"missing bank", [](Json& j) { j["Cedente"].erase("ContaBancaria"); },
         "campo obrigatório ausente: Cedente.ContaBancaria.Banco.Codigo"},
        {"letter in a digit field", [](Json& j) { j["NossoNumero"] = "1234567X"; }, "'X' não é um valor inteiro válido"},
    };
    for (const Caso& c : casos) {
        Json j = tituloItau();
        c.altera(j);
        const Resultado r = rodar({u"boleto"_qs, u"--title"_qs, escrever(j.dump())});
        EXPECT_EQ(r.status, 1) << c.descricao;
        EXPECT_EQ(r.out, "") << c.descricao;
        EXPECT_NE(r.err.find(c.mensagem), std::string::npos) << c.descricao << ": " << r.err;
    }
}

TEST_F(BoletoCommand, FileAndArgumentErrors) {
    Resultado r = rodar({u"boleto"_qs, u"--title"_qs, escrever("{\"NossoNumero\": ")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("não é um JSON válido"), std::string::npos) << r.err;

    r = rodar({u"--title"_qs, dir.filePath(u"nao-existe.json"_qs)});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("não foi possível ler"), std::string::npos) << r.err;

    r = rodar({u"boleto"_qs});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--title"), std::string::npos);

    r = rodar({u"boleto"_qs, u"--titel"_qs, u"x"_qs});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("argumento inesperado \"--titel\""), std::string::npos) << r.err;

    r = rodar({u"boleto"_qs, u"--title"_qs, escrever("[1, 2]")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("título: esperado um objeto"), std::string::npos) << r.err;

    r = rodar({u"boleto"_qs, u"--help"_qs});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("uso: erp-host boleto --title"), std::string::npos);
}
