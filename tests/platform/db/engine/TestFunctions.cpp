// Oracle's functions and operators, one expression per case: "SELECT <expr> FROM DUAL"
// and the value it must give (with its type: 2.5 is a number, D:... a date, 'x' a text).
#include "EngineFixture.h"

#include <QSysInfo>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

using namespace enginetest;

namespace {

struct Case {
    const char* expr;
    const char* expected;
};

class Expressions : public EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Expressions, GiveOraclesValue) {
    const Case& c = GetParam();
    QString got;
    try {
        got = rows(QStringLiteral("SELECT ") + QString::fromUtf8(c.expr) + QStringLiteral(" FROM DUAL"));
    } catch (const base::EDatabaseError& e) {
        got = e.Message();
    }
    EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.expr;
}

#define D(y, m, d) "TO_DATE('" #d "/" #m "/" #y "', 'DD/MM/YYYY')"

INSTANTIATE_TEST_SUITE_P(
    NullsAndChoices, Expressions,
    ::testing::Values(
        Case{"NVL(NULL, 5)", "5"}, Case{"NVL('', 'x')", "'x'"}, Case{"NVL2(NULL, 1, 2)", "2"}, Case{"NVL2('a', 1, 2)", "1"},
        Case{"DECODE(NULL, NULL, 'null', 'other')", "'null'"}, Case{"DECODE(2, 1, 'um', 2, 'dois', 'outro')", "'dois'"},
        Case{"DECODE(3, 1, 'um', 2, 'dois')", "null"}, Case{"DECODE(3, 1, 'um', 'outro')", "'outro'"},
        Case{"COALESCE(NULL, '', 'c')", "'c'"}, Case{"NULLIF(1, 1)", "null"}, Case{"NULLIF(1, 2)", "1"},
        Case{"CASE WHEN 1 = 2 THEN 'a' WHEN 2 = 2 THEN 'b' END", "'b'"}, Case{"CASE 3 WHEN 1 THEN 'a' ELSE 'z' END", "'z'"},
        Case{"GREATEST(3, 7, 5)", "7"}, Case{"LEAST(3, 7, 5)", "3"}, Case{"GREATEST(3, NULL)", "null"},
        Case{"GREATEST('abc', 'abd')", "'abd'"}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, Expressions,
    ::testing::Values(
        Case{"5 / 2", "2.5"}, Case{"7 / 7", "1"}, Case{"TRUNC(0.57, 4)", "0.57"}, Case{"TRUNC(2.679, 2)", "2.67"},
        Case{"TRUNC(-2.679)", "-2"}, Case{"ROUND(2.675, 2)", "2.68"}, Case{"ROUND(-2.5)", "-3"}, Case{"ROUND(1234.5, -2)", "1200"},
        Case{"ROUND(1.005, 2)", "1.01"}, Case{"ABS(-3.5)", "3.5"}, Case{"MOD(11, 4)", "3"}, Case{"MOD(-11, 4)", "-3"},
        Case{"MOD(5, 0)", "5"}, Case{"MOD(5.5, 2)", "1.5"}, Case{"SIGN(-2)", "-1"}, Case{"FLOOR(-1.5)", "-2"}, Case{"CEIL(1.2)", "2"},
        Case{"POWER(2, 10)", "1024"}, Case{"POWER(2, -1)", "0.5"}, Case{"0.1 + 0.2", "0.3"}, Case{"-(3)", "-3"},
        Case{"2 + 3 * 4", "14"}, Case{"(2 + 3) * 4", "20"}, Case{"TO_NUMBER('12,5')", "12.5"}, Case{"TO_NUMBER('-0,25')", "-0.25"},
        Case{"TO_NUMBER('1.234,56', '9G999D99')", "1234.56"}, Case{"TO_NUMBER(' 42 ')", "42"}, Case{"'10' + 5", "15"},
        Case{"CAST('3,5' AS NUMBER)", "3.5"}, Case{"TO_NUMBER('12.5')", "ORA-01722: invalid number"}));

INSTANTIATE_TEST_SUITE_P(
    NumberMasks, Expressions,
    ::testing::Values(
        Case{"TO_CHAR(1234.5, 'FM999G999D00')", "'1.234,50'"}, Case{"TO_CHAR(0.5, 'FM999G999D00')", "',50'"},
        Case{"TO_CHAR(0.5, 'FM999G990D00')", "'0,50'"}, Case{"TO_CHAR(7, '000')", "' 007'"}, Case{"TO_CHAR(-7, '000')", "'-007'"},
        Case{"TO_CHAR(1234.5, 'L999G999D00')", "'           R$1.234,50'"}, Case{"TO_CHAR(1234.5, 'FML999G999D00')", "'R$1.234,50'"},
        Case{"TO_CHAR(0.5, '9999990D00')", "'       0,50'"}, Case{"TO_CHAR(-1234.567, '9999990D00')", "'   -1234,57'"},
        Case{"TO_CHAR(1234567, '999G999')", "'########'"}, Case{"TO_CHAR(12.5)", "'12,5'"}, Case{"TO_CHAR(0.5)", "',5'"},
        Case{"TO_CHAR(-3)", "'-3'"}, Case{"TO_CHAR(1.5, 'FM999D99')", "'1,5'"}, Case{"TO_CHAR(1, 'FM999D99')", "'1,'"},
        Case{"TO_CHAR(12, '99')", "' 12'"}, Case{"TO_CHAR(0, '999')", "'   0'"}, Case{"TO_CHAR(5, 'S99')", "' +5'"},
        Case{"TO_CHAR(5, '99MI')", "' 5 '"}, Case{"TO_CHAR(-5, 'FM99MI')", "'5-'"},
        Case{"TO_CHAR(1234.5, '9G990D000', 'NLS_NUMERIC_CHARACTERS=''.,''')", "' 1,234.500'"},
        Case{"TO_CHAR('0,25', 'FM9G990D000', 'nls_numeric_characters = ''.,''')", "'0.250'"},
        Case{"TO_CHAR(1234.5, 'FM9G990D00', 'NLS_CURRENCY=''US$''')", "'1.234,50'"},
        Case{"TO_CHAR(1234.5, 'FM9G990D00', 'NLS_NUMERIC_CHARACTERS=''..''')",
             "ORA-12702: invalid NLS parameter string used in SQL function"}));

INSTANTIATE_TEST_SUITE_P(
    Texts, Expressions,
    ::testing::Values(
        Case{"'a' || NULL || 'b'", "'ab'"}, Case{"NULL || NULL", "null"}, Case{"'n' || 1.5", "'n1,5'"}, Case{"'x' || 1 + 1", "ORA-01722: invalid number"},
        Case{"SUBSTR('abcdef', 2, 3)", "'bcd'"}, Case{"SUBSTR('abcdef', -2)", "'ef'"}, Case{"SUBSTR('abcdef', 0, 2)", "'ab'"},
        Case{"SUBSTR('abc', 5)", "null"}, Case{"SUBSTR('abc', 2, 0)", "null"}, Case{"INSTR('abcabc', 'b')", "2"},
        Case{"INSTR('abcabc', 'b', 3)", "5"}, Case{"INSTR('abcabc', 'b', 1, 2)", "5"}, Case{"INSTR('abcabc', 'b', -1)", "5"},
        Case{"INSTR('abc', 'z')", "0"}, Case{"LENGTH('ação')", "4"},
        // characters outside the basic plane count one, as in Oracle
        Case{"LENGTH('a😀b')", "3"}, Case{"SUBSTR('a😀bc', 2, 2)", "'😀b'"}, Case{"SUBSTR('a😀bc', -2)", "'bc'"},
        Case{"SUBSTR('😀😀x', 2)", "'😀x'"}, Case{"INSTR('a😀b😀', 'b')", "3"}, Case{"INSTR('a😀b😀', '😀', 1, 2)", "4"},
        Case{"INSTR('a😀b😀', '😀', -1)", "4"}, Case{"INSTR('😀b😀b', 'b', 3)", "4"}, Case{"INSTR('😀b', 'b', -5)", "0"}, Case{"LENGTH('')", "null"}, Case{"LPAD('7', 3, '0')", "'007'"},
        Case{"LPAD('abcd', 2)", "'ab'"}, Case{"RPAD('ab', 4, '*')", "'ab**'"}, Case{"RPAD(' ', 2)", "'  '"},
        Case{"UPPER('ação é')", "'AÇÃO É'"}, Case{"LOWER('ÁGUA')", "'água'"}, Case{"INITCAP('joão da silva')", "'João Da Silva'"},
        Case{"REPLACE('banana', 'a', 'o')", "'bonono'"}, Case{"REPLACE('banana', 'a')", "'bnn'"}, Case{"REPLACE('aa', 'a', '')", "null"},
        Case{"TRIM('  x  ')", "'x'"}, Case{"TRIM(LEADING '0' FROM '007')", "'7'"}, Case{"TRIM('x' FROM 'xaxx')", "'a'"},
        Case{"LTRIM('xxyab', 'xy')", "'ab'"}, Case{"RTRIM('ab  ')", "'ab'"}, Case{"TRIM('   ')", "null"}, Case{"CHR(65)", "'A'"},
        Case{"ASCII('A')", "65"}, Case{"TRANSLATE('a-b-c', '-', '/')", "'a/b/c'"}, Case{"TRANSLATE('12.345-6', '1.-', '1')", "'123456'"},
        Case{"REGEXP_REPLACE('12.345.678/0001-90', '[^0-9]', '')", "'12345678000190'"},
        Case{"REGEXP_REPLACE('aaa', 'a', 'b', 1, 2)", "'aba'"}, Case{"REGEXP_SUBSTR('ab12cd345', '[0-9]+', 1, 2)", "'345'"},
        Case{"CASE WHEN REGEXP_LIKE('ABC123', '^[A-Z]+[0-9]+$') THEN 1 ELSE 0 END", "1"},
        Case{"CASE WHEN REGEXP_LIKE('abc', '^ABC$', 'i') THEN 1 ELSE 0 END", "1"}, Case{"CONCAT('a', 'b')", "'ab'"},
        Case{"CASE WHEN 'abc' LIKE 'A%' THEN 1 ELSE 0 END", "0"}, Case{"CASE WHEN 'abc' LIKE 'a_c' THEN 1 ELSE 0 END", "1"},
        Case{"CASE WHEN '10%' LIKE '10\\%' ESCAPE '\\' THEN 1 ELSE 0 END", "1"}, Case{"CASE WHEN 'B' < 'a' THEN 1 ELSE 0 END", "1"},
        Case{"CASE WHEN '' IS NULL THEN 1 ELSE 0 END", "1"}, Case{"CAST(12.5 AS VARCHAR2(10))", "'12,5'"}));

// The session's environment; the host-dependent values are checked below.
INSTANTIATE_TEST_SUITE_P(
    SessionContext, Expressions,
    ::testing::Values(
        Case{"SYS_CONTEXT('USERENV', 'SESSION_USER')", "'TORQA'"}, Case{"sys_context('userenv', 'session_user')", "'TORQA'"},
        Case{"SYS_CONTEXT('USERENV', 'SESSION_USER', 2)", "'TO'"}, Case{"SYS_CONTEXT('USERENV', 'SESSION_USER', 0)", "'TORQA'"}, Case{"SYS_CONTEXT('USERENV', 'DB_NAME')", "null"},
        Case{"SYS_CONTEXT('USERENV', 'NO_SUCH_PARAMETER')", "ORA-02003: invalid USERENV parameter"},
        Case{"SYS_CONTEXT('USERENV', NULL)", "null"}, Case{"SYS_CONTEXT('NO_SUCH_CONTEXT', 'SESSION_USER')", "null"},
        Case{"SYS_CONTEXT('USERENV')", "ORA-00909: invalid number of arguments"}));

INSTANTIATE_TEST_SUITE_P(
    Dates, Expressions,
    ::testing::Values(
        Case{D(2024, 1, 31) " + 1", "D:2024-02-01"}, Case{D(2024, 3, 1) " - 30", "D:2024-01-31"},
        Case{D(2024, 3, 1) " - " D(2024, 2, 1), "29"}, Case{"ADD_MONTHS(" D(2024, 1, 31) ", 1)", "D:2024-02-29"},
        Case{"ADD_MONTHS(" D(2024, 2, 29) ", 12)", "D:2025-02-28"}, Case{"ADD_MONTHS(" D(2024, 4, 30) ", 1)", "D:2024-05-31"},
        Case{"LAST_DAY(" D(2023, 2, 10) ")", "D:2023-02-28"}, Case{"MONTHS_BETWEEN(" D(2024, 3, 31) ", " D(2024, 2, 29) ")", "1"},
        Case{"MONTHS_BETWEEN(" D(2024, 3, 15) ", " D(2024, 1, 1) ")", "2.45161290322581"}, Case{"TRUNC(SYSDATE)", "D:2024-03-15"},
        Case{"TRUNC(SYSDATE, 'MM')", "D:2024-03-01"}, Case{"TRUNC(SYSDATE, 'YYYY')", "D:2024-01-01"}, Case{"TRUNC(SYSDATE, 'D')", "D:2024-03-10"},
        Case{"ROUND(SYSDATE)", "D:2024-03-15"}, Case{"ROUND(SYSDATE + 0.1)", "D:2024-03-16"}, Case{"ROUND(SYSDATE, 'MM')", "D:2024-03-01"},
        Case{"ROUND(" D(2024, 3, 16) ", 'MM')", "D:2024-04-01"}, Case{"TO_DATE('15/03/2024 08:05:09', 'DD/MM/YYYY HH24:MI:SS')", "D:2024-03-15 08:05:09"},
        Case{"TO_DATE('20240315', 'YYYYMMDD')", "D:2024-03-15"}, Case{"TO_DATE('15/03/24', 'DD/MM/RR')", "D:2024-03-15"},
        Case{"TO_DATE('15/03/99', 'DD/MM/RR')", "D:1999-03-15"}, Case{"TO_DATE('15-MAR-2024', 'DD-MON-YYYY')", "D:2024-03-15"},
        Case{"TO_DATE('15/03/2024')", "D:2024-03-15"}, Case{"TO_DATE('15/03/2024 10:00:00')", "D:2024-03-15 10:00:00"},
        Case{"TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS')", "'15/03/2024 10:30:00'"}, Case{"TO_CHAR(SYSDATE, 'YYYYMMDD')", "'20240315'"},
        Case{"TO_CHAR(SYSDATE, 'MONTH')", "'MARÇO    '"}, Case{"TO_CHAR(SYSDATE, 'FMMonth')", "'Março'"}, Case{"TO_CHAR(SYSDATE, 'DY')", "'SEX'"},
        Case{"TO_CHAR(SYSDATE, 'D')", "'6'"}, Case{"TO_CHAR(SYSDATE, 'HH:MI AM')", "'10:30 AM'"}, Case{"TO_CHAR(SYSDATE, 'DD \"de\" MON')", "'15 de MAR'"},
        Case{"TO_CHAR(SYSDATE)", "'15/03/2024'"}, Case{"SYSDATE || ''", "'15/03/2024'"}, Case{"EXTRACT(YEAR FROM SYSDATE)", "2024"},
        Case{"EXTRACT(MONTH FROM SYSDATE)", "3"}, Case{"EXTRACT(DAY FROM SYSDATE)", "15"}, Case{"CAST('01/02/2024' AS DATE)", "D:2024-02-01"},
        Case{"NVL(NULL, SYSDATE)", "D:2024-03-15 10:30:00"}, Case{"DATE '2024-12-25'", "D:2024-12-25"},
        Case{"TO_DATE('32/01/2024', 'DD/MM/YYYY')", "ORA-01847: day of month must be between 1 and last day of month"},
        Case{"TO_DATE('15/03/2024 10:00', 'DD/MM/YYYY')", "ORA-01830: date format picture ends before converting entire input string"}));

// The description of the calling installation that the service clients send, as they build it.
TEST(SessionContext, DescribesTheHostsTheUsersAndTheDatabase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto db = openTrusted(dir.filePath(QStringLiteral("erp_demo.db")), QStringLiteral("VENDAS"));
    const QString host = QSysInfo::machineHostName();
    const passwd* pw = getpwuid(geteuid());
    ASSERT_NE(pw, nullptr);
    const QString expected = QStringLiteral("'SR:%1 CL:%1 DB:erp_demo U:%2 UC:VENDAS'").arg(host, QString::fromLocal8Bit(pw->pw_name));
    EXPECT_EQ(render(db->execute(QStringLiteral(
                  "SELECT 'SR:' || SYS_CONTEXT('USERENV', 'SERVER_HOST') || ' CL:' || SYS_CONTEXT('USERENV', 'HOST') || "
                  "' DB:' || SYS_CONTEXT('USERENV', 'DB_NAME') || ' U:' || SYS_CONTEXT('USERENV', 'OS_USER') || "
                  "' UC:' || SYS_CONTEXT('USERENV', 'SESSION_USER') FROM DUAL")).resultSet),
              expected);
}

}  // namespace
