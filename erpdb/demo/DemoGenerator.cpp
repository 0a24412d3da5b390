#include "erpdb/demo/DemoGenerator.h"
#include "erpdb/demo/ItensDemo.h"

#include "erpdb/demo/LiberacaoDemo.h"
#include "erpdb/demo/CortesDemo.h"
#include "erpdb/demo/ItemEditorDemo.h"
#include "erpdb/demo/ReservaDemo.h"
#include "erpdb/demo/CabecalhoDemo.h"
#include "erpdb/demo/ItensDigitacaoDemo.h"
#include "erpdb/demo/MonitoramentoDemo.h"
#include "erpdb/demo/CreditoDemo.h"
#include "erpdb/demo/DistribuicaoDemo.h"
#include "erpdb/demo/LoadListDemo.h"
#include "erpdb/demo/PrintDemo.h"
#include "erpdb/demo/SalesDemo.h"
#include "erpdb/demo/ExportacaoDemo.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/db/engine/Session.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

namespace erpdb::demo {

using base::Variant;

namespace {

struct City {
    const char* nome;
    const char* uf;
    const char* cepPrefix;  // five digits; the generator adds the rest
    int ibge;               // the municipality's code
};

const City kCities[] = {
    {"Campo Grande", "MS", "79002", 5002704}, {"Dourados", "MS", "79800", 5003702},
    {"São Paulo", "SP", "01310", 3550308},    {"Campinas", "SP", "13015", 3509502},
    {"Goiânia", "GO", "74003", 5208707},      {"Cuiabá", "MT", "78005", 5103403},
    {"Curitiba", "PR", "80010", 4106902},     {"Belo Horizonte", "MG", "30130", 3106200},
    {"Rio de Janeiro", "RJ", "20040", 3304557}, {"Porto Alegre", "RS", "90010", 4314902},
    {"Uberlândia", "MG", "38400", 3170206},   {"Ribeirão Preto", "SP", "14010", 3543402},
};

const char* const kBusinessKinds[] = {"Supermercado", "Açougue",    "Casa de Carnes", "Mercearia",
                                      "Churrascaria", "Distribuidora de Carnes", "Restaurante", "Empório"};
const char* const kBusinessNames[] = {"São Jorge", "Boa Vista", "Primavera",   "Santa Luzia", "Bom Preço",
                                      "Três Irmãos", "Estrela", "Pantanal",    "Ipê Amarelo", "Serra Azul",
                                      "Nova Era",  "Central",   "Bandeirantes", "Aurora",      "Vitória"};
const char* const kBusinessSuffixes[] = {"Ltda", "Eireli", "ME", "S.A."};
const char* const kFirstNames[] = {"João", "Maria", "José", "Ana", "Antônio", "Francisca", "Carlos", "Luíza"};
const char* const kSurnames[] = {"Silva", "Souza", "Oliveira", "Pereira", "Lima", "Carvalho", "Araújo", "Gonçalves"};
const char* const kStreets[] = {"Rua das Flores", "Avenida Brasil", "Rua XV de Novembro", "Avenida Afonso Pena",
                                "Rua Sete de Setembro", "Rua Barão do Rio Branco", "Avenida Getúlio Vargas"};
const char* const kDistricts[] = {"Centro", "Jardim América", "Vila Nova", "Santa Fé", "Industrial"};

QString digits(DemoRandom& rng, int count) {
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + rng.below(10));
    return s;
}

int checkDigit(const QString& ds, const std::vector<int>& weights) {
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += (ds[static_cast<qsizetype>(i)].unicode() - u'0') * weights[i];
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

// A small 24-bit bitmap (the format the ERP keeps logos in): a coloured band with a stripe.
QByteArray logoBitmap(uint8_t r, uint8_t g, uint8_t b) {
    const int w = 32, h = 16, rowBytes = w * 3;  // 96: already a multiple of 4
    const int imageSize = rowBytes * h;
    QByteArray bmp(54 + imageSize, '\0');
    auto put16 = [&](int at, uint16_t v) { qToLittleEndian(v, bmp.data() + at); };
    auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, bmp.data() + at); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    put16(26, 1);
    put16(28, 24);
    put32(34, static_cast<uint32_t>(imageSize));
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool stripe = (x + y) % 8 < 2;
            char* px = bmp.data() + 54 + y * rowBytes + x * 3;
            px[0] = static_cast<char>(stripe ? 255 : b);
            px[1] = static_cast<char>(stripe ? 255 : g);
            px[2] = static_cast<char>(stripe ? 255 : r);
        }
    return bmp;
}

Variant text(const QString& s) { return Variant::FromText(s); }
Variant num(double v) { return Variant::FromFloat(v); }

void insert(ora::Session& s, const QString& sql, const std::vector<std::pair<const char*, Variant>>& values) {
    ora::Binds b;
    for (const auto& [name, v] : values)
        b.set(QString::fromLatin1(name), v);
    s.execute(sql, b);
}

int createCompanies(ora::Session& s) {
    struct Company {
        int codigo;
        const char* razao;
        const char* fantasia;
        const char* cnpjBase;
        int sif;
        const char* cidade;
        const char* uf;
        const char* cep;
        uint8_t r, g, b;
    };
    const Company companies[] = {
        {1, "Frigorífico Vale do Capim S.A.", "Vale do Capim", "417203550001", 1234, "Campo Grande", "MS", "79108-560",
         160, 20, 30},
        {2, "Frigorífico Vale do Capim S.A. - Filial Anápolis", "Vale do Capim Anápolis", "417203550002", 2345,
         "Anápolis", "GO", "75132-400", 20, 90, 40},
    };
    const QString sql = QStringLiteral(
        "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, INSCRICAO_ESTADUAL, SIF, "
        "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, LOGOTIPO, ATIVA) VALUES (:CODIGO, :RAZAO, :FANTASIA, "
        ":CGC, :IE, :SIF, :ENDERECO, :NUMERO, :BAIRRO, :CIDADE, :UF, :CEP, :TELEFONE, :LOGOTIPO, 1)");
    for (const Company& c : companies) {
        insert(s, sql,
               {{"CODIGO", num(c.codigo)},
                {"RAZAO", text(QString::fromUtf8(c.razao))},
                {"FANTASIA", text(QString::fromUtf8(c.fantasia))},
                {"CGC", text(formatCnpj(QString::fromLatin1(c.cnpjBase)))},
                {"IE", text(QStringLiteral("28.%1.%2-0").arg(c.sif, 3, 10, QLatin1Char('0')).arg(c.codigo * 111, 3, 10, QLatin1Char('0')))},
                {"SIF", num(c.sif)},
                {"ENDERECO", text(QStringLiteral("Rodovia BR-163, km %1").arg(400 + c.codigo * 7))},
                {"NUMERO", text(QStringLiteral("S/N"))},
                {"BAIRRO", text(QStringLiteral("Distrito Industrial"))},
                {"CIDADE", text(QString::fromUtf8(c.cidade))},
                {"UF", text(QString::fromLatin1(c.uf))},
                {"CEP", text(QString::fromLatin1(c.cep))},
                {"TELEFONE", text(QStringLiteral("(67) 3300-%1").arg(1000 + c.codigo))},
                {"LOGOTIPO", Variant::FromBlob(logoBitmap(c.r, c.g, c.b))}});
    }
    return static_cast<int>(std::size(companies));
}

int createCategories(ora::Session& s) {
    struct Category {
        int seq;
        const char* descricao;
        int ativa;
        int padrao;
        const char* subOperacao;
        int notaRemessa;
    };
    const Category categories[] = {
        {1, "Venda", 1, 1, "VEN", 0},
        {2, "Bonificação", 1, 0, "BON", 0},
        {3, "Exportação", 1, 0, "EXP", 0},
        {4, "Venda Conta e Ordem", 1, 0, "VEN", 1},
        {5, "Transferência entre Filiais", 1, 0, "TRF", 0},
        {6, "Venda Balcão (desativada)", 0, 0, "VEN", 0},
    };
    const QString sql = QStringLiteral(
        "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, CATEGORIA_DEFAULT, "
        "PERMISSAO_EMPRESA, SUB_OPERACAO, GERAR_NOTA_REMESSA, CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (:SEQ, :DESCRICAO, "
        ":ATIVA, :PADRAO, 0, :SUB, :REMESSA, 1)");
    for (const Category& c : categories)
        insert(s, sql,
               {{"SEQ", num(c.seq)},
                {"DESCRICAO", text(QString::fromUtf8(c.descricao))},
                {"ATIVA", num(c.ativa)},
                {"PADRAO", num(c.padrao)},
                {"SUB", text(QString::fromLatin1(c.subOperacao))},
                {"REMESSA", num(c.notaRemessa)}});
    return static_cast<int>(std::size(categories));
}

int createStaff(ora::Session& s, const QString& hostUser) {
    std::vector<DemoUser> staff{{hostUser, QStringLiteral("Administrador do ERP"), {QStringLiteral("*")}}};
    for (const DemoUser& u : demoUsers())
        if (u.username.compare(hostUser, Qt::CaseInsensitive) != 0)
            staff.push_back(u);
    const QStringList& columns = funcionarioPermissionColumns();
    QString sql = QStringLiteral("INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, ATIVO");
    QString values = QStringLiteral(") VALUES (:ID, :NOME, :USERNAME, 1");
    for (const QString& c : columns) {
        sql += QStringLiteral(", ") + c;
        values += QStringLiteral(", :") + c;
    }
    sql += values + QLatin1Char(')');
    int id = 0;
    for (const DemoUser& u : staff) {
        ora::Binds b;
        b.set(QStringLiteral("ID"), num(++id));
        b.set(QStringLiteral("NOME"), text(u.nome));
        b.set(QStringLiteral("USERNAME"), text(u.username.toUpper()));
        const bool all = u.grants.contains(QStringLiteral("*"));
        for (const QString& c : columns)
            b.set(c, num(all || u.grants.contains(c) ? 1 : 0));
        s.execute(sql, b);
    }
    return id;
}

int createClients(ora::Session& s, DemoRandom& rng, int count) {
    const QString sql = QStringLiteral(
        "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_PESSOA, CPF_CNPJ, "
        "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, EMAIL, ATIVA, DATA_CADASTRO) "
        "VALUES (TORQA_VEN.SQ_ENTIDADE.NEXTVAL, :CODIGO, :NOME, :FANTASIA, :TIPO, :DOC, :IE, :ENDERECO, :NUMERO, "
        ":BAIRRO, :CIDADE, :UF, :CEP, :TELEFONE, :EMAIL, :ATIVA, :CADASTRO)");
    for (int i = 1; i <= count; ++i) {
        const bool person = rng.below(6) == 0;
        QString nome, fantasia, doc;
        if (person) {
            nome = QString::fromUtf8(rng.pick(kFirstNames)) + QLatin1Char(' ') + QString::fromUtf8(rng.pick(kSurnames)) +
                   QLatin1Char(' ') + QString::fromUtf8(rng.pick(kSurnames));
            fantasia = QStringLiteral("Açougue do ") + nome.section(QLatin1Char(' '), 0, 0);
            doc = formatCpf(digits(rng, 9));
        } else {
            fantasia = QString::fromUtf8(rng.pick(kBusinessKinds)) + QLatin1Char(' ') +
                       QString::fromUtf8(rng.pick(kBusinessNames));
            nome = fantasia + QLatin1Char(' ') + QString::fromUtf8(rng.pick(kBusinessSuffixes));
            doc = formatCnpj(digits(rng, 8) + QStringLiteral("0001"));
        }
        const City& city = rng.pick(kCities);
        const int year = 2015 + rng.below(9), month = 1 + rng.below(12), day = 1 + rng.below(28);
        const int codigo = 1000 + i;
        insert(s, sql,
               {{"CODIGO", num(codigo)},
                {"NOME", text(nome)},
                {"FANTASIA", text(fantasia)},
                {"TIPO", text(person ? QStringLiteral("F") : QStringLiteral("J"))},
                {"DOC", text(doc)},
                {"IE", person ? Variant() : text(digits(rng, 9))},
                {"ENDERECO", text(QString::fromUtf8(rng.pick(kStreets)))},
                {"NUMERO", text(QString::number(10 + rng.below(2000)))},
                {"BAIRRO", text(QString::fromUtf8(rng.pick(kDistricts)))},
                {"CIDADE", text(QString::fromUtf8(city.nome))},
                {"UF", text(QString::fromLatin1(city.uf))},
                {"CEP", text(QString::fromLatin1(city.cepPrefix) + QLatin1Char('-') + digits(rng, 3))},
                {"TELEFONE", text(QStringLiteral("(%1) 3%2-%3").arg(11 + rng.below(88)).arg(digits(rng, 3), digits(rng, 4)))},
                {"EMAIL", text(QStringLiteral("compras%1@cliente.example").arg(codigo))},
                // Every tenth client is inactive, so screens meet one.
                {"ATIVA", num(i % 10 == 0 ? 0 : 1)},
                {"CADASTRO", Variant::FromDate(base::EncodeDate(year, month, day))}});
    }
    // The clients' cities and postal codes, so an order's customer has a city to be billed in.
    for (const City& city : kCities) {
        ora::Binds b;
        b.set(QStringLiteral("NOME"), text(QString::fromUtf8(city.nome)));
        b.set(QStringLiteral("UF"), text(QString::fromLatin1(city.uf)));
        b.set(QStringLiteral("IBGE"), num(city.ibge));
        b.set(QStringLiteral("PREFIXO"), text(QString::fromLatin1(city.cepPrefix) + QLatin1Char('%')));
        s.execute(QStringLiteral("INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
                                 "VALUES (TORQA_FIN.SQ_CIDADE.NEXTVAL, :NOME, :UF, :IBGE)"),
                  b);
        s.execute(QStringLiteral("INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE, LOGRADOURO, BAIRRO) "
                                 "SELECT E.CEP, (SELECT MAX(C.ID_CIDADE) FROM TORQA_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE = :IBGE), "
                                 "MIN(E.ENDERECO), MIN(E.BAIRRO) FROM TORQA_VEN.ENTIDADE E "
                                 "WHERE E.CEP LIKE :PREFIXO AND E.UF = :UF AND E.CIDADE = :NOME "
                                 "AND NOT EXISTS (SELECT 1 FROM TORQA_FIN.CEP X WHERE X.CEP = E.CEP) GROUP BY E.CEP"),
                  b);
    }
    return count;
}

// The print demo's orders get the commercial terms of their client, and the situation their
// load list and invoice give them.
void completePrintOrders(ora::Session& s, int orders) {
    ora::Binds b;
    b.set(QStringLiteral("ULTIMO"), Variant::FromInt(orders));
    s.execute(QStringLiteral(
                  "UPDATE TORQA_VEN.PEDIDO P SET NUMERO_PEDIDO = SEQUENCIAL_PEDIDO, CODIGO_ENTIDADE_CLIENTE = CODIGO_CLIENTE, "
                  "SITUACAO = CASE WHEN EXISTS (SELECT 1 FROM TORQA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) "
                  "THEN 'F' ELSE 'A' END, "
                  "DATA_FATURAMENTO = CASE WHEN EXISTS (SELECT 1 FROM TORQA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) "
                  "THEN DATA_SAIDA END, "
                  "EXPEDIDO = 1, SITUACAO_SINTEGRA = 'H', DATA_CRIACAO = DATA_EMISSAO, USUARIO_CRIACAO = 'VENDAS', "
                  "VALOR_TOTAL = (SELECT SUM(ROUND(I.QUANTIDADE_PESO * I.VALOR_UNITARIO, 2)) FROM TORQA_VEN.ITEM_PEDIDO I "
                  "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), "
                  "DATA_APROVACAO = DATA_EMISSAO, USUARIO_APROVACAO = 'SUPERVISOR', "
                  "SEQUENCIAL_REGIAO_VENDA = (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM TORQA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE), "
                  "CODIGO_REPRESENTANTE = (SELECT MIN(R.CODIGO_REPRESENTANTE) FROM TORQA_FIN.CLIENTE_REPRESENTANTE R "
                  "WHERE R.CODIGO_CLIENTE = P.CODIGO_CLIENTE), "
                  "SEQUENCIAL_TABELA_PRECO = 1, NUMERO_TABELA = 100, SEQUENCIAL_CONDICAO_PAGAMENTO = 3, CODIGO_CONDICAO_PAGAMENTO = '14', "
                  "ID_ESPECIE_COBRANCA = 1, SEQUENCIAL_LOCAL_ENTREGA = (SELECT MIN(L.SEQUENCIAL_LOCAL_ENTREGA) FROM TORQA_FIN.LOCAL_ENTREGA L "
                  "WHERE L.CODIGO_CLIENTE = P.CODIGO_CLIENTE) WHERE SEQUENCIAL_PEDIDO <= :ULTIMO"),
              b);
    s.execute(QStringLiteral("UPDATE TORQA_VEN.ITEM_PEDIDO I SET TIPO_UNIDADE_MEDIDA = 'P', SEQUENCIAL_TABELA_PRECO = 1, "
                             "VALOR_UNITARIO_TABELA = VALOR_UNITARIO WHERE SEQUENCIAL_PEDIDO <= :ULTIMO"),
              b);
    s.execute(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET SQ_PEDIDO = 'TORQA_VEN.SQ_PEDIDO', FRETE_PADRAO = 0, "
                             "TIPO_NOME_CLIENTE = DECODE(CODIGO_EMPRESA, 1, 'F', 'R'), DIAS_MAXIMO_ENTREGA = 30, "
                             "TIPO_DIAS_MAXIMO_ENTREGA = 'C', DIAS_CANCELAMENTO_PEDIDO = 15, HORA_LIMITE_FATURAMENTO = '17:00'"));
}

void configure(ora::Session& s) {
    s.execute(QStringLiteral(
        "UPDATE TORQA.CONFIG_TORQA SET ATIVA_LOG_AUDITORIA = 0, CONTROLA_NUMERACAO_PEDIDO = 1, "
        "GERAR_ROMANEIO_PEDIDO = 1, UTILIZA_TABELA_PRECO = 1"));
    // The sales desk may not delete anywhere; shipping may only change orders.
    const QString sql = QStringLiteral(
        "INSERT INTO TORQA.PERMISSAO_PROGRAMA (USERNAME, PROGRAMA, NO_INSERT, NO_UPDATE, NO_DELETE) "
        "VALUES (:USUARIO, :PROGRAMA, :NI, :NU, :ND)");
    insert(s, sql, {{"USUARIO", text(QStringLiteral("VENDAS"))}, {"PROGRAMA", text(QStringLiteral("*"))},
                    {"NI", num(0)}, {"NU", num(0)}, {"ND", num(1)}});
    insert(s, sql, {{"USUARIO", text(QStringLiteral("EXPEDICAO"))}, {"PROGRAMA", text(QStringLiteral("*"))},
                    {"NI", num(1)}, {"NU", num(0)}, {"ND", num(1)}});
}

}  // namespace

uint64_t DemoRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int DemoRandom::below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

QString formatCnpj(const QString& twelveDigits) {
    QString ds = twelveDigits;
    ds += QChar(u'0' + checkDigit(ds, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    ds += QChar(u'0' + checkDigit(ds, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return QStringLiteral("%1.%2.%3/%4-%5").arg(ds.mid(0, 2), ds.mid(2, 3), ds.mid(5, 3), ds.mid(8, 4), ds.mid(12, 2));
}

QString formatCpf(const QString& nineDigits) {
    QString ds = nineDigits;
    ds += QChar(u'0' + checkDigit(ds, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    ds += QChar(u'0' + checkDigit(ds, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return QStringLiteral("%1.%2.%3-%4").arg(ds.mid(0, 3), ds.mid(3, 3), ds.mid(6, 3), ds.mid(9, 2));
}

const std::vector<DemoUser>& demoUsers() {
    static const std::vector<DemoUser> users = {
        {QStringLiteral("VENDAS"), QStringLiteral("Operador de Vendas"),
         {QStringLiteral("VISUALIZAR_PEDIDOS"), QStringLiteral("ALTERAR_PEDIDOS"), QStringLiteral("VISUALIZA_FRETE_PEDIDO"),
          QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO")}},
        {QStringLiteral("SUPERVISOR"), QStringLiteral("Supervisor Comercial"), {QStringLiteral("*")}},
        {QStringLiteral("EXPEDICAO"), QStringLiteral("Encarregado de Expedição"),
         {QStringLiteral("VISUALIZAR_PEDIDOS"), QStringLiteral("PERMITE_GERAR_ROM_TELA_PEDIDO"),
          QStringLiteral("PERMITE_CLIENTE_DEV_ROMANEIO"), QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO")}},
    };
    return users;
}

const QStringList& funcionarioPermissionColumns() {
    static const QStringList columns = {
        QStringLiteral("VISUALIZAR_PEDIDOS"),           QStringLiteral("VISUALIZA_PEDIDOS_USUARIO"),
        QStringLiteral("ALTERAR_PEDIDOS"),              QStringLiteral("ALTERA_PEDIDO_APROVADO"),
        QStringLiteral("CANCELAR_PEDIDO"),              QStringLiteral("VISUALIZAR_REGIOES"),
        QStringLiteral("PERMITE_REABRIR_PEDIDO"),       QStringLiteral("PERMITE_LIBERAR_PRECO_VENDA"),
        QStringLiteral("PERMITE_PREC_FORA_FX_LIBERACAO"), QStringLiteral("PERMITE_CLIENTE_DEV_ROMANEIO"),
        QStringLiteral("PERMITE_GERAR_ROM_TELA_PEDIDO"), QStringLiteral("PERMITE_ALTERAR_ROM_INTEGRADO"),
        QStringLiteral("LIBERA_PEDIDO_SEM_SINTEGRA"),   QStringLiteral("VISUALIZA_FRETE_PEDIDO"),
        QStringLiteral("VISUALIZA_CRITERIO_EXPEDICAO"), QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"),
        QStringLiteral("MODO_ALTERACAO_COMISSAO"),      QStringLiteral("PERMITE_DESATIVAR_VALIDACAO"),
    };
    return columns;
}

QString checkDemoOptions(const DemoOptions& o) {
    if (o.clients < 1 || o.clients > kMaxDemoClients)
        return QStringLiteral("o número de clientes deve estar entre 1 e %1").arg(kMaxDemoClients);
    if (o.loadLists < 0 || o.loadLists > 1000)
        return QStringLiteral("o número de romaneios de impressão deve estar entre 0 e 1000");
    if (o.orders < 2 * o.loadLists || o.orders > kMaxDemoOrders)
        return QStringLiteral("o número de pedidos deve estar entre %1 (os pedidos dos romaneios de impressão) e %2")
            .arg(2 * o.loadLists)
            .arg(kMaxDemoOrders);
    return {};
}

DemoSummary generateDemo(ora::Session& session, const DemoOptions& options, const QString& hostUser) {
    if (const QString problem = checkDemoOptions(options); !problem.isEmpty())
        throw base::Exception(QStringLiteral("Demonstração: ") + problem + QLatin1Char('.'));
    DemoRandom rng(options.seed);
    DemoSummary summary;
    // The sequences are moved past the demo's keys by DDL, which commits: the demo runs in a
    // transaction of its own, never inside a caller's.
    if (session.inTransaction())
        throw base::Exception(QStringLiteral("Demonstração: a sessão já tem uma transação aberta."));
    const int clients = std::max(options.clients, options.orders / 40);
    db::TransactionScope transaction(session);
    summary.companies = createCompanies(session);
    summary.categories = createCategories(session);
    summary.staff = createStaff(session, hostUser);
    summary.clients = createClients(session, rng, clients);
    configure(session);
    const PrintDemoSummary print = createPrintDemo(session, options.seed, options.loadLists, options.clients);

    SessionWriter writer(session);
    SalesCatalog catalog = salesCatalog(options.seed, clients, print.products, clients + 1);
    writeSalesSetup(session, writer, catalog);
    completePrintOrders(session, print.orders);
    OrderKeys keys = readOrderKeys(session);
    const OrderSummary orders = generateOrders(writer, catalog, options.seed, options.orders - print.orders, keys);
    summary.products = int(catalog.products.size());
    summary.loadLists = print.loadLists + orders.loadLists;
    summary.orders = print.orders + orders.orders;
    summary.items = orders.items;
    summary.invoices = orders.invoices;
    if (createMonitoramentoDemo(session) != 0)
        ++summary.loadLists;  // the master of the transshipment loads
    createCreditoDemo(session, options.seed);
    createDistribuicaoDemo(session, options.seed);
    createLiberacaoDemo(session, hostUser);
    const LoadListDemoSummary cargas = createLoadListDemo(session);
    summary.orders += cargas.orders;
    summary.loadLists += cargas.loadLists;
    createCortesDemo(session);
    createItemEditorDemo(session);
    createItensDemo(session);
    createCabecalhoDemo(session, hostUser);
    createItensDigitacaoDemo(session);
    createReservaDemo(session);
    const ExportacaoDemoSummary exportacao = createExportacaoDemo(session);
    summary.orders += exportacao.orders;
    summary.categories += exportacao.categories;
    transaction.Commit();
    resetSequences(session);
    return summary;
}

}  // namespace erpdb::demo
