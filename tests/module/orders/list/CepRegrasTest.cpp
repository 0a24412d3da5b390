// The postal-code lookup's rules: the CEP sent, the hyphen, which records of the postal service
// may reach the ERP's tables, and the lookup's data filled from a record.
#include "module/orders/list/CepRegras.h"

#include <gtest/gtest.h>

namespace {

// Blanks around the text and the hyphen are dropped, and exactly eight ASCII digits must remain.
// The last case has eight full-width digits, which Unicode also counts as digits, so a plain "is
// it a digit" check would let them through to the service.
TEST(CepRegras, TheCepIsSentAsItsEightDigits) {
    struct Case {
        const char* typed;
        const char* sent;  // empty: not found without a call
    } cases[] = {
        {"89801-000", "89801000"}, {"89801000", "89801000"}, {" 89801-000 ", "89801000"}, {"8980100", ""},
        {"898010001", ""},         {"89801-00a", ""},        {"", ""},                    {"８９８０１０００", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cep::CepParaConsulta(QString::fromUtf8(c.typed)), QString::fromUtf8(c.sent)) << c.typed;
    EXPECT_EQ(cep::CepComHifen(QStringLiteral("89801000")), QStringLiteral("89801-000"));
}

TEST(CepRegras, OnlySoundRecordsReachTheTables) {
    const cep::RegistroCEP bom{QStringLiteral("4204202"), QStringLiteral("89801000"), QStringLiteral("Avenida Getúlio Vargas"),
                               QStringLiteral("SC"),      QStringLiteral("Chapecó"),  QStringLiteral("Centro")};
    EXPECT_EQ(cep::RegistroCEPValido(bom), QString());
    struct Case {
        const char* what;
        cep::RegistroCEP r;
    };
    // Starts from the sound record and changes one field, so a case that passes by mistake points
    // to the one rule that missed it.
    auto com = [&bom](auto change) {
        cep::RegistroCEP r = bom;
        change(r);
        return r;
    };
    // Length is a matter of bytes: 31 times 'ç' is 31 characters but 62 bytes in UTF-8. The street
    // and the district use plain letters, one byte each, so they need 101 and 61 characters to be
    // refused.
    const Case ruins[] = {
        {"CEP curto", com([](auto& r) { r.cep = QStringLiteral("8980100"); })},
        {"CEP com hífen", com([](auto& r) { r.cep = QStringLiteral("89801-000"); })},
        {"UF", com([](auto& r) { r.uf = QStringLiteral("XX"); })},
        {"UF minúscula", com([](auto& r) { r.uf = QStringLiteral("sc"); })},
        {"município", com([](auto& r) { r.cod_munic = QStringLiteral("420420"); })},
        {"nome vazio", com([](auto& r) { r.nome_munic = QStringLiteral("  "); })},
        {"nome longo", com([](auto& r) { r.nome_munic = QString(31, QChar(u'ç')); })},  // 62 bytes
        {"endereço longo", com([](auto& r) { r.endereco = QString(101, QLatin1Char('a')); })},
        {"bairro longo", com([](auto& r) { r.bairro = QString(61, QLatin1Char('a')); })},
    };
    // An empty string means a sound record, so any text counts as a refusal; the wording is left
    // open.
    for (const Case& c : ruins) EXPECT_NE(cep::RegistroCEPValido(c.r), QString()) << c.what;
}

TEST(CepRegras, TheDataOfTheFirstRecord) {
    TDadosCEP d;
    // A leftover city id shows that Inicializa clears it. The record carries no such id, so
    // PreencheDados could not overwrite a stale one.
    d.IDCidade = 7;
    cep::Inicializa(d);
    EXPECT_EQ(d.IDCidade, 0);
    cep::PreencheDados(d, {QStringLiteral("4204202"), QStringLiteral("89801000"), QStringLiteral("Rua A"), QStringLiteral("SC"), QStringLiteral("Chapecó"),
                           QStringLiteral("Centro")});
    EXPECT_EQ(d.CEP, QStringLiteral("89801-000"));
    EXPECT_EQ(d.CodigoMunicipio, QStringLiteral("4204202"));
    EXPECT_EQ(d.Municipio, QStringLiteral("Chapecó"));
    // "joao" and "JOAO" differ in case alone, so swapping the U and UC parts would fail here.
    EXPECT_EQ(cep::InfoInstalacao(QStringLiteral("srv"), QStringLiteral("cli"), QStringLiteral("ERP"), QStringLiteral("joao"), QStringLiteral("JOAO")),
              QStringLiteral("SR:srv CL:cli DB:ERP U:joao UC:JOAO"));
}

}  // namespace
