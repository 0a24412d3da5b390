#include "host/HostCommands.h"

#include "host/CommandSupport.h"

#include "erpdb/Credentials.h"
#include "erpdb/Database.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/db/engine/Lexer.h"

#include <QLocale>

#include <limits>
#include <map>
#include <optional>
#include <type_traits>

namespace host {

QString usage() {
    return QStringLiteral(
        "Uso:\n"
        "  erp-host init-db ARQUIVO [--demo [--orders N] [--seed S] [--clients N]]\n"
        "      cria o banco de dados do ERP (esquema, papel, usuários; com --demo, uma empresa de\n"
        "      demonstração com N pedidos, padrão 120; a mesma semente S dá os mesmos dados)\n"
        "  erp-host sql --db ARQUIVO [--user USUARIO --password SENHA|-] [--company N] COMANDO|-\n"
        "      executa um comando SQL ou bloco PL/SQL (\"-\": lido da entrada padrão)\n"
        "      sem --user, entra com o usuário do próprio erp-host (Database/HostUser)\n"
        "  erp-host exports [--module ARQUIVO.so]\n"
        "      carrega o módulo e lista as funções exportadas que encontrou\n"
        "  erp-host session --db ARQUIVO [--user U --password S|-] [--company N] [--param NOME=VALOR ...]\n"
        "      grava os parâmetros da sessão, carrega o módulo, chama DBSync, mostra os parâmetros da\n"
        "      conexão do módulo (senhas mascaradas) e o idioma ativo, e chama LibExit\n"
        "  erp-host orders --db ARQUIVO [--modal] [--offscreen] [--param NOME=VALOR ...]\n"
        "      abre a lista de pedidos do módulo (Ex_F_DigitacaoPedido)\n"
        "  erp-host screenshot FORMULARIO --out ARQUIVO.png --db ARQUIVO [--pedido N [--clique CONTROLE,...]]\n"
        "      desenha um formulário do módulo numa imagem (sem tela); o detalhe do pedido\n"
        "      (TF_DigitacaoPedidoDetalhe) abre pela lista no pedido N; o editor de itens\n"
        "      (TF_DigitacaoPedidoDetalheProduto) abre pelo detalhe no primeiro item do pedido N;\n"
        "      --clique: controles clicados no detalhe e nos formulários que os cliques abrem\n"
        "  erp-host drive --db ARQUIVO [--param NOME=VALOR ...] SCRIPT|-\n"
        "      conduz as telas do módulo por um script (open, set, click, key, grid, check, answer,\n"
        "      file, login, dump, expect, close), sem tela; status 1 na primeira linha que falha\n"
        "  erp-host print EXPORTACAO --db ARQUIVO --orders N[,N...] [--set CONTROLE=VALOR ...]\n"
        "                [--pdf ARQUIVO] [--text ARQUIVO] [--preview]\n"
        "      imprime uma guia ou certificado pela exportação do módulo\n"
        "  erp-host boleto --title ARQUIVO.json\n"
        "      código de barras e linha digitável de um boleto\n"
        "  erp-host cartao OPERACAO --pedido N --db ARQUIVO\n"
        "      uma operação do cliente de pagamento com cartão (CriarLinkPagamento, ...) para o pedido\n"
        "  erp-host soap TIPO_DE_PORTA OPERACAO --endpoint URL [--args ARQUIVO.json]\n"
        "      chama uma operação de qualquer tipo de porta SOAP registrado; resposta em JSON\n"
        "      (credenciais da configuração ou da entrada padrão, nunca da linha de comando)\n"
        "  erp-host registry --db ARQUIVO --company N --cnpj CNPJ --uf UF\n"
        "      consulta o cadastro de contribuintes da Sefaz pelo eDoc da empresa\n"
        "  erp-host gui [--db ARQUIVO]\n"
        "      janela principal com o menu (digitação de pedidos, impressão, sair)\n"
        "  (todos os comandos do módulo aceitam --module ARQUIVO.so)\n");
}

QString formatValue(const base::Variant& value, QChar decimalSeparator) {
    using T = base::Variant::Type;
    switch (value.type()) {
    case T::Null:
        return {};
    case T::Integer:
        return QString::number(value.rawInt());
    case T::Boolean:
        return value.rawBool() ? QStringLiteral("1") : QStringLiteral("0");
    case T::Float: {
        double v = value.rawFloat();
        if (v == 0)
            v = 0;  // no "-0"
        QString s = QString::number(v, 'f', QLocale::FloatingPointShortest);
        s.replace(QLatin1Char('.'), decimalSeparator);
        return s;
    }
    case T::Date: {
        const base::TDateTime d = value.toDate();
        int h = 0, m = 0, s = 0, ms = 0;
        base::DecodeTime(d, h, m, s, ms);
        return base::FormatDateTime(h || m || s ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : QStringLiteral("dd/mm/yyyy"), d);
    }
    case T::Blob:
        return QStringLiteral("(BLOB, %1 bytes)").arg(value.rawBlob().size());
    case T::Text: {
        QString out;
        const QString& t = value.rawText();
        out.reserve(t.size());
        for (QChar c : t) {
            if (c == QLatin1Char('\t'))
                out += QLatin1String("\\t");
            else if (c == QLatin1Char('\n'))
                out += QLatin1String("\\n");
            else if (c == QLatin1Char('\r'))
                out += QLatin1String("\\r");
            else if (c == QLatin1Char('\\'))
                out += QLatin1String("\\\\");
            else
                out += c;
        }
        return out;
    }
    }
    return {};
}

QString formatResultSet(const ora::ResultSet& rs, QChar decimalSeparator) {
    QString out;
    QStringList cells;
    for (const ora::Column& c : rs.columns)
        cells << c.name;
    out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const auto& row : rs.rows) {
        cells.clear();
        for (const base::Variant& v : row)
            cells << formatValue(v, decimalSeparator);
        out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return out;
}

StatementKind statementKind(const QString& sql) {
    const std::vector<ora::Token> tokens = ora::tokenize(sql);
    for (const ora::Token& t : tokens) {
        if (t.kind == ora::TokenKind::Operator && t.text == QLatin1String("("))
            continue;  // "(SELECT ...) UNION ..."
        if (t.kind != ora::TokenKind::Identifier)
            return StatementKind::Other;
        const QString k = t.upper();
        if (k == QLatin1String("SELECT") || k == QLatin1String("WITH"))
            return StatementKind::Query;
        if (k == QLatin1String("INSERT") || k == QLatin1String("UPDATE") || k == QLatin1String("DELETE") ||
            k == QLatin1String("MERGE"))
            return StatementKind::Dml;
        if (k == QLatin1String("BEGIN") || k == QLatin1String("DECLARE"))
            return StatementKind::Block;
        return StatementKind::Other;
    }
    return StatementKind::Other;
}

QString normalizeStatement(const QString& sql) {
    if (statementKind(sql) == StatementKind::Block)
        return sql.trimmed();
    const std::vector<ora::Token> tokens = ora::tokenize(sql);
    // tokens end with End; the one before it is the last real token.
    if (tokens.size() >= 2) {
        const ora::Token& last = tokens[tokens.size() - 2];
        if (last.kind == ora::TokenKind::Operator && last.text == QLatin1String(";"))
            return sql.left(last.pos).trimmed();
    }
    return sql.trimmed();
}

int runCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    if (args.isEmpty())
        return usageError(io.err);
    const QString command = args.first();
    if (command == QLatin1String("init-db"))
        return initDbCommand(args.mid(1), io, settings);
    if (command == QLatin1String("sql"))
        return sqlCommand(args.mid(1), io, settings);
    if (command == QLatin1String("exports"))
        return exportsCommand(args.mid(1), io, settings);
    if (command == QLatin1String("session"))
        return sessionCommand(args.mid(1), io, settings);
    if (command == QLatin1String("orders"))
        return ordersCommand(args.mid(1), io, settings);
    if (command == QLatin1String("screenshot"))
        return screenshotCommand(args.mid(1), io, settings);
    if (command == QLatin1String("drive"))
        return driveCommand(args.mid(1), io, settings);
    if (command == QLatin1String("cartao"))
        return cartaoCommand(args.mid(1), io, settings);
    if (command == QLatin1String("registry"))
        return registryCommand(args.mid(1), io, settings);
    if (command == QLatin1String("help") || command == QLatin1String("--help") || command == QLatin1String("-h")) {
        io.out << usage();
        io.out.flush();
        return 0;
    }
    io.err << "erp-host: comando desconhecido: " << command << "\n";
    return usageError(io.err);
}

int initDbCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const auto parsed = parseArgs(args, {QStringLiteral("--seed"), QStringLiteral("--clients"), QStringLiteral("--orders")},
                                  {QStringLiteral("--demo")}, io.err);
    if (!parsed || parsed->positional.size() != 1)
        return usageError(io.err);
    erpdb::InitOptions options;
    options.demo = parsed->flags.contains(QStringLiteral("--demo"));
    erpdb::demo::DemoOptions& demo = options.demoOptions;
    // Each demo option as an integer within its bounds; anything else is refused by name.
    auto integer = [&](const QString& option, int64_t min, int64_t max, auto& target) {
        const auto it = parsed->values.find(option);
        if (it == parsed->values.end())
            return true;
        bool ok = false;
        const qlonglong v = it->second.trimmed().toLongLong(&ok);
        if (!ok || v < min || v > max) {
            io.err << "erp-host: " << option << " espera um número inteiro entre " << min << " e " << max << ", não \""
                   << it->second << "\"\n";
            return false;
        }
        if (!options.demo) {
            io.err << "erp-host: " << option << " só vale com --demo\n";
            return false;
        }
        target = static_cast<std::remove_reference_t<decltype(target)>>(v);
        return true;
    };
    if (!integer(QStringLiteral("--seed"), 0, std::numeric_limits<qlonglong>::max(), demo.seed) ||
        !integer(QStringLiteral("--clients"), 1, erpdb::demo::kMaxDemoClients, demo.clients) ||
        !integer(QStringLiteral("--orders"), 2 * demo.loadLists, erpdb::demo::kMaxDemoOrders, demo.orders))
        return usageError(io.err);

    const QString file = parsed->positional.first();
    try {
        erpdb::Credentials credentials(settings);
        const erpdb::InitReport report = erpdb::initDatabase(file, options, credentials);
        io.out << "Banco de dados criado: " << file << "\n";
        io.out << "Usuários: " << report.users.join(QStringLiteral(", ")) << "\n";
        if (options.demo)
            io.out << "Demonstração: " << report.demo.companies << " empresas, " << report.demo.staff
                   << " funcionários, " << report.demo.categories << " categorias de pedido, " << report.demo.clients
                   << " clientes, " << report.demo.products << " produtos, " << report.demo.orders << " pedidos, "
                   << report.demo.loadLists << " romaneios, " << report.demo.invoices << " notas fiscais\n";
        // Where the passwords are, never the passwords.
        io.out << "Senhas do papel e dos usuários: " << settings.filePath() << "\n";
        io.out.flush();
        return 0;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

int sqlCommand(const QStringList& args, CommandStreams io, base::Settings& settings) {
    const auto parsed = parseArgs(args,
                                  {QStringLiteral("--db"), QStringLiteral("--user"), QStringLiteral("--password"),
                                   QStringLiteral("--company")},
                                  {}, io.err);
    if (!parsed)
        return usageError(io.err);
    const auto& v = parsed->values;
    if (!v.count(QStringLiteral("--db")) || parsed->positional.size() != 1) {
        io.err << "erp-host: sql precisa de --db ARQUIVO e de um comando\n";
        return usageError(io.err);
    }
    const bool hasUser = v.count(QStringLiteral("--user")) > 0;
    if (hasUser != (v.count(QStringLiteral("--password")) > 0)) {
        io.err << "erp-host: --user e --password vão juntos\n";
        return usageError(io.err);
    }

    erpdb::ConnectOptions options;
    options.file = v.at(QStringLiteral("--db"));
    if (hasUser) {
        options.user = v.at(QStringLiteral("--user"));
        QString password = v.at(QStringLiteral("--password"));
        if (password == QLatin1String("-"))
            password = readInputLine(io);
        options.password = base::Secret(password);
    }
    if (v.count(QStringLiteral("--company"))) {
        bool ok = false;
        options.company = v.at(QStringLiteral("--company")).toDouble(&ok);
        if (!ok) {
            io.err << "erp-host: --company espera o código de uma empresa\n";
            return usageError(io.err);
        }
    }
    QString statement = parsed->positional.first();
    if (statement == QLatin1String("-"))
        statement = readInputAll(io);

    try {
        const erpdb::Credentials credentials(settings);
        std::unique_ptr<ora::Session> session = erpdb::connect(options, credentials);
        const QString sql = normalizeStatement(statement);
        if (sql.isEmpty())
            throw base::Exception(QStringLiteral("comando vazio"));
        const StatementKind kind = statementKind(sql);
        const ora::ExecResult result = session->execute(sql);
        const QString nls = session->state().nlsNumericCharacters;
        const QChar decimal = nls.isEmpty() ? QLatin1Char('.') : nls[0];
        if (result.isQuery)
            io.out << formatResultSet(result.resultSet, decimal);
        else if (kind == StatementKind::Dml)
            io.out << result.rowsAffected << " linha(s) afetada(s)\n";
        else if (kind == StatementKind::Block)
            io.out << "Bloco PL/SQL executado.\n";
        else
            io.out << "Comando executado.\n";
        io.out.flush();
        return 0;
    } catch (const std::exception& e) {
        return fail(io.err, e);
    }
}

}  // namespace host
