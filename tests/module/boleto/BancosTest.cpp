// Every bank against the interbank layout: one title per bank whose own-number digit, free
// field, 44-digit code, typeable line and slip texts are checked field by field.
#include "TituloFixture.h"

#include "module/boleto/BancoRegistro.h"
#include "module/boleto/CobBancos.h"
#include "module/boleto/Cobranca.h"
#include "module/boleto/CobrancaRotinas.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace boleto;
using boleto::testes::TituloBase;

namespace {

struct TextosBoleto {
    QString agenciaCodigo, nossoNumero, carteira, especie, usoBanco;
};

struct CasoBanco {
    const char* banco;
    void (*prepara)(TTitulo&, TContaBancaria&);
    const char* digito;
    const char* campoLivre;
    const char* codigo;
    const char* linha;
    TextosBoleto textos;  // from the defaults "AG", "NN", "CART", "ESP", "USO"
};

// All titles fall due on 2025-06-30 (factor 1128, after the 2025 rollover) for R$ 1.234,56.
const CasoBanco kCasos[] = {
    {"707", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"0123456"_qs; t.Carteira = u"121"_qs; t.NossoNumero = u"0001234567"_qs; },
     "4", "1234121012345600012345674", "70791112800001234561234121012345600012345674",
     "70791.23415 21012.345605 00123.456741 1 11280000123456",
     {u"1234-5/7654321-8"_qs, u"12345/121/0001234567-4"_qs, u"121"_qs, u"DM"_qs, u" 77 "_qs}},
    {"237", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"3381"_qs; conta.NumeroConta = u"0001234"_qs; t.NossoNumero = u"00000000002"_qs; },
     "P", "3381090000000000200012340", "23793112800001234563381090000000000200012340",
     "23793.38102 90000.000001 02000.123402 3 11280000123456",
     {u"3381-5/7654321-8"_qs, u"09/00000000002-P"_qs, u"09"_qs, u"DM"_qs, u" 77 "_qs}},
    {"001", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"1234567"_qs; t.Carteira = u"17"_qs; t.NossoNumero = u"1234567000000123"_qs; },
     "9", "0000000123456700000012317", "00198112800001234560000000123456700000012317",
     "00190.00009 00123.456709 00000.123174 8 11280000123456",
     {u"1234-5/07654321-8"_qs, u"01234567000000123"_qs, u"17"_qs, u"DM"_qs, u"77"_qs}},
    {"004", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"0016"_qs; conta.NumeroConta = u"0012345"_qs; conta.DigitoConta = u"7"_qs; t.Carteira = u"21"_qs; t.NossoNumero = u"0000123"_qs; },
     "6", "0016001234570000123621000", "00492112800001234560016001234570000123621000",
     "00490.01605 01234.570008 01236.210009 2 11280000123456",
     {u"0016-5/7654321-8"_qs, u"0000123-6"_qs, u"21"_qs, u"DM"_qs, u"77"_qs}},
    {"275", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"0501"_qs; conta.NumeroConta = u"6703255"_qs; conta.DigitoConta = u"1"_qs; t.Carteira = u"1"_qs; t.NossoNumero = u"0000000003020"_qs; },
     "1", "0501670325510000000003020", "27595112800001234560501670325510000000003020",
     "27590.50160 70325.510009 00000.030205 5 11280000123456",
     {u"0501/6703255-1"_qs, u"000000000003020-1"_qs, u"1"_qs, u""_qs, u"77"_qs}},
    {"356", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"0501"_qs; conta.NumeroConta = u"6703255"_qs; t.Carteira = u"20"_qs; t.NossoNumero = u"0000000003020"_qs; },
     "1", "0501670325510000000003020", "35695112800001234560501670325510000000003020",
     "35690.50168 70325.510009 00000.030205 5 11280000123456",
     {u"0501/6703255-1"_qs, u"0003020"_qs, u"20"_qs, u"DM"_qs, u"77"_qs}},
    {"033", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoCedente = u"0282033"_qs; t.Carteira = u"102"_qs; t.NossoNumero = u"566612457800"_qs; },
     "2", "9028203356661245780020102", "03392112800001234569028203356661245780020102",
     "03399.02827 03356.661243 57800.201022 2 11280000123456",
     {u"1234/0282033"_qs, u"566612457800-2"_qs, u"102"_qs, u"DM"_qs, u"77"_qs}},
    {"341", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"0057"_qs; conta.DigitoConta = u"7"_qs; t.Carteira = u"110"_qs; },
     "8", "1101234567880057123457000", "34195112800001234561101234567880057123457000",
     "34191.10121 34567.880058 71234.570001 5 11280000123456",
     {u"0057/54321-8"_qs, u"110/12345678-8"_qs, u"110"_qs, u"DM"_qs, u"77"_qs}},
    {"453", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"0019"_qs; t.NossoNumero = u"0001234"_qs; conta.TipoContrato = u"01"_qs; conta.NumeroContrato = u"0000123"_qs; conta.DigitoContrato = u"4"_qs; },
     "9", "0019010000123400012349000", "45395112800001234560019010000123400012349000",
     "45390.01901 10000.123405 00123.490005 5 11280000123456",
     {u"0019 00.0012345-6"_qs, u"0001234-9"_qs, u"CV"_qs, u"DM"_qs, u"0000000077"_qs}},
    {"422", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"01234"_qs; conta.NumeroConta = u"00123456"_qs; t.Cedente.DigitoCodigoCedente = u"2"_qs; },
     "9", "7012340012345621234567892", "42295112800001234567012340012345621234567892",
     "42297.01232 40012.345621 12345.678929 5 11280000123456",
     {u"01234/07654321-2"_qs, u"12345678-9"_qs, u"09"_qs, u"DM"_qs, u"77"_qs}},
    {"399", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.DigitoConta = u"67"_qs; t.NossoNumero = u"0000123456"_qs; },
     "0", "0000123456012341234567001", "39997112800001234560000123456012341234567001",
     "39990.00015 23456.012345 12345.670017 7 11280000123456",
     {u"1234/12345-67"_qs, u"0000123456-0"_qs, u"CART"_qs, u""_qs, u"77"_qs}},
    {"479", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoCedente = u"123456789"_qs; },
     "9", "1234567890000001234567898", "47999112800001234561234567890000001234567898",
     "47991.23452 67890.000002 12345.678986 9 11280000123456",
     {u"1234/123456789"_qs, u"      12345678-9"_qs, u"09 "_qs, u"DM"_qs, u"77"_qs}},
    {"409", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.NossoNumero = u"1234567890"_qs; },
     "0", "0425063012345123456789007", "40992112800001234560425063012345123456789007",
     "40990.42501 63012.345128 34567.890073 2 11280000123456",
     {u"1234-5/654321-8"_qs, u"1/12345678900/7"_qs, u"09 "_qs, u"DM"_qs, u"77"_qs}},
    {"347", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"0501"_qs; t.Cedente.CodigoCedente = u"1234567"_qs; t.Carteira = u"20"_qs; t.NossoNumero = u"0000000123456"_qs; },
     "4", "0501123456770000000123456", "34795112800001234560501123456770000000123456",
     "34790.50118 23456.770009 00001.234566 5 11280000123456",
     {u"0501.1234567.7"_qs, u"0000000123456"_qs, u"20"_qs, u"05"_qs, u"77"_qs}},
    {"653", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoEmpresaBanco = u"00012345"_qs; t.Carteira = u"110"_qs; },
     "2", "3000012345678000123450000", "65398112800001234563000012345678000123450000",
     "65393.00001 12345.678002 01234.500005 8 11280000123456",
     {u"1234/007654321-8"_qs, u"12345678"_qs, u"110"_qs, u"DM"_qs, u"77"_qs}},
    {"745", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"123456789"_qs; t.Carteira = u"100"_qs; t.NossoNumero = u"12345678901"_qs; },
     "0", "3100123456789123456789010", "74599112800001234563100123456789123456789010",
     "74593.10012 23456.789124 34567.890107 9 11280000123456",
     {u"1234/123456789"_qs, u"2345678901-0"_qs, u"CART"_qs, u"ESP"_qs, u"77"_qs}},
    {"748", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"0710"_qs; conta.PostoAgencia = u"02"_qs; t.Cedente.CodigoCedente = u"12345"_qs; t.Carteira = u"1"_qs; t.NossoNumero = u"25200004"_qs; },
     "9", "1125200004907100212345102", "74891112800001234561125200004907100212345102",
     "74891.12529 00004.907101 02123.451029 1 11280000123456",
     {u"0710.02.12345"_qs, u"25/200004-9"_qs, u"001"_qs, u"DM"_qs, u"0000077"_qs}},
    {"756", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.CodigoAgencia = u"4133"_qs; t.Cedente.CodigoCedente = u"0000123456"_qs; t.Cedente.DigitoCodigoCedente = u"7"_qs; t.Carteira = u"01"_qs; t.NossoNumero = u"0000089"_qs; t.Parcela = u"001"_qs; },
     "8", "1413301123456700000898001", "75691112800001234561413301123456700000898001",
     "75691.41331 01123.456707 00008.980013 1 11280000123456",
     {u"4133/1234567"_qs, u"0000089"_qs, u"1"_qs, u"DM"_qs, u"77"_qs}},
    {"104", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoCedente = u"123456"_qs; t.Cedente.DigitoCodigoCedente = u"7"_qs; t.NossoNumero = u"14000000000000123"_qs; },
     "1", "1234567000100040000001231", "10497112800001234561234567000100040000001231",
     "10491.23456 67000.100049 00000.012310 7 11280000123456",
     {u"1234/123456-7"_qs, u"14000000000000123-1"_qs, u"09"_qs, u"RC"_qs, u"77"_qs}},
    {"246", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"0012345"_qs; t.Carteira = u"110"_qs; t.NossoNumero = u"0000123456"_qs; },
     "9", "1234110001234500001234569", "24691112800001234561234110001234500001234569",
     "24691.23414 10001.234508 00012.345690 1 11280000123456",
     {u"01234/076543218"_qs, u"12345/110/0000123456-9"_qs, u"110"_qs, u"DM"_qs, u"77"_qs}},
    {"212", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"0054321"_qs; t.Carteira = u"110"_qs; t.NossoNumero = u"0000654321"_qs; },
     "2", "1234110005432100006543212", "21299112800001234561234110005432100006543212",
     "21291.23416 10005.432108 00065.432122 9 11280000123456",
     {u"01234/076543218"_qs, u"12345/110/0000654321-2"_qs, u"110"_qs, u"DM"_qs, u"77"_qs}},
    {"643", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"7654321"_qs; t.Carteira = u"112"_qs; t.NossoNumero = u"0001111111"_qs; },
     "8", "1234112765432100011111118", "64399112800001234561234112765432100011111118",
     "64391.23412 12765.432104 00111.111183 9 11280000123456",
     {u"1234/7654321"_qs, u"1234/112/00011111118"_qs, u"112"_qs, u"DM"_qs, u" 77 "_qs}},
    {"224", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"1112223"_qs; t.Carteira = u"121"_qs; t.NossoNumero = u"0000000777"_qs; },
     "3", "1234121111222300000007773", "22497112800001234561234121111222300000007773",
     "22491.23411 21111.222309 00000.077735 7 11280000123456",
     {u"1234/0076543218"_qs, u"1234/121/0000000777-3"_qs, u"121"_qs, u"DM"_qs, u" 77 "_qs}},
    {"021", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.NumeroConta = u"1234567890"_qs; conta.DigitoConta = u"1"_qs; t.NossoNumero = u"00012345"_qs; },
     "52", "0001234512345678901402167", "02192112800001234560001234512345678901402167",
     "02190.00122 34512.345678 89014.021672 2 11280000123456",
     {u"1234/00007654321-8"_qs, u"00012345-52"_qs, u"09"_qs, u"DM"_qs, u"77"_qs}},
    {"604", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoConvenio = u"0001234"_qs; t.Carteira = u"110"_qs; t.NossoNumero = u"0000009876"_qs; },
     "7", "1234110000123400000098767", "60498112800001234561234110000123400000098767",
     "60491.23414 10000.123405 00000.987677 8 11280000123456",
     {u"12345/076543218"_qs, u"12345/110/0000009876-7"_qs, u"110"_qs, u"DM"_qs, u"77"_qs}},
    {"329", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.NumeroConta = u"0098765"_qs; t.NossoNumero = u"00012345678"_qs; },
     "8", "1234090001234567800987650", "32998112800001234561234090001234567800987650",
     "32991.23400 90001.234567 78009.876505 8 11280000123456",
     {u"1234/7654321-8"_qs, u"00012345678-8"_qs, u"009"_qs, u"DM"_qs, u"0000077"_qs}},
    {"457", [](TTitulo& t, TContaBancaria& conta) { (void)conta; conta.NumeroConta = u"0054321"_qs; t.Carteira = u"01"_qs; t.NossoNumero = u"00000012345"_qs; },
     "9", "1234010000001234500543210", "45793112800001234561234010000001234500543210",
     "45791.23409 10000.001239 45005.432104 3 11280000123456",
     {u"1234-5/7654321-8"_qs, u"01/00000012345-9"_qs, u"01"_qs, u"DM"_qs, u" 77 "_qs}},
    {"094", [](TTitulo& t, TContaBancaria& conta) { (void)conta; t.Cedente.CodigoCedente = u"000012345678"_qs; t.Carteira = u"02"_qs; t.NossoNumero = u"0000123456"_qs; },
     "P", "0000123456780000123456023", "09498112800001234560000123456780000123456023",
     "09490.00012 23456.780008 01234.560231 8 11280000123456",
     {u"1234-5/000012345678-8"_qs, u"0000123456-P"_qs, u"02"_qs, u"DM"_qs, u"0000077"_qs}},
};

// Branches of the rules that the titles above do not reach, each with a title whose digits,
// code or texts differ when the branch goes wrong.
const CasoBanco kVariantes[] = {
    // Rule P: remainder 0 gives "0" (237, 329, 457 and 094 share it).
    {"237", [](TTitulo& t, TContaBancaria&) { t.NossoNumero = u"12349"_qs; },
     "0", "1234090000001234900123450", "23791112800001234561234090000001234900123450",
     "23791.23405 90000.001231 49001.234506 1 11280000123456",
     {u"1234-5/7654321-8"_qs, u"09/00000012349-0"_qs, u"09"_qs, u"DM"_qs, u" 77 "_qs}},
    {"329", [](TTitulo& t, TContaBancaria&) { t.NossoNumero = u"12349"_qs; },
     "0", "1234090000001234900123450", "32996112800001234561234090000001234900123450",
     "32991.23400 90000.001231 49001.234506 6 11280000123456",
     {u"1234/7654321-8"_qs, u"00000012349-0"_qs, u"009"_qs, u"DM"_qs, u"0000077"_qs}},
    {"457", [](TTitulo& t, TContaBancaria&) { t.NossoNumero = u"12349"_qs; },
     "0", "1234090000001234900123450", "45798112800001234561234090000001234900123450",
     "45791.23409 90000.001231 49001.234506 8 11280000123456",
     {u"1234-5/7654321-8"_qs, u"09/00000012349-0"_qs, u"09"_qs, u"DM"_qs, u" 77 "_qs}},
    {"094", [](TTitulo& t, TContaBancaria&) { t.NossoNumero = u"12348"_qs; },
     "0", "0000076543210000012348093", "09495112800001234560000076543210000012348093",
     "09490.00004 76543.210009 00123.480931 5 11280000123456",
     {u"1234-5/7654321-8"_qs, u"0000012348-0"_qs, u"09"_qs, u"DM"_qs, u"0000077"_qs}},
    // 021: the second digit weighs the first position of nine by 10 (base 10, not 9).
    {"021", [](TTitulo& t, TContaBancaria& conta) { conta.NumeroConta = u"1234567890"_qs; conta.DigitoConta = u"1"_qs; t.NossoNumero = u"12345678"_qs; },
     "90", "1234567812345678901402131", "02193112800001234561234567812345678901402131",
     "02191.23452 67812.345675 89014.021318 3 11280000123456",
     {u"1234/00007654321-8"_qs, u"12345678-90"_qs, u"09"_qs, u"DM"_qs, u"77"_qs}},
    // 237 through 320: wallet, the correspondent's agency and a nine-digit own number.
    {"237", [](TTitulo&, TContaBancaria& conta) { conta.BancoCorrespondente = u"320"_qs; conta.CodigoAgenciaCorrespondente = u"12"_qs; },
     "3", "1234090001234567800123450", "23791112800001234561234090001234567800123450",
     "23791.23405 90001.234567 78001.234505 1 11280000123456",
     {u"1234-5/7654321-8"_qs, u"09/00012345678-3"_qs, u"09"_qs, u"DM"_qs, u" 77 "_qs}},
    // 237 through 422 (Safra): the year of issue (2025 here) and the own number's own digit,
    // whose remainder 0 gives 1 (modulo 11 alternative).
    {"237", [](TTitulo& t, TContaBancaria& conta) { conta.BancoCorrespondente = u"422"_qs; t.NossoNumero = u"87654322"_qs; },
     "9", "1234092587654322100123450", "23795112800001234561234092587654322100123450",
     "23791.23405 92587.654325 21001.234505 5 11280000123456",
     {u"1234-5/7654321-8"_qs, u"09/25876543221-9"_qs, u"09"_qs, u"DM"_qs, u"77"_qs}},
    // 399 unregistered: modulo 11 base 9 over the own number; the Julian date in the code.
    {"399", [](TTitulo& t, TContaBancaria&) { t.CobrancaRegistrada = 0; t.DataJuliana = u"1815"_qs; t.NossoNumero = u"1234567890"_qs; },
     "0", "7654321000000123456718152", "39993112800001234567654321000000123456718152",
     "39997.65435 21000.000121 34567.181523 3 11280000123456",
     {u"AG"_qs, u"NN"_qs, u"CART"_qs, u""_qs, u"USO"_qs}},
    // 399 through 637 with a one-digit account digit: six account positions.
    {"399", [](TTitulo& t, TContaBancaria& conta) { conta.BancoCorrespondente = u"637"_qs; conta.NumeroConta = u"123456"_qs; t.NossoNumero = u"0000123456"_qs; },
     "0", "0000123456012341234566001", "39991112800001234560000123456012341234566001",
     "39990.00015 23456.012345 12345.660018 1 11280000123456",
     {u"1234/123456-6"_qs, u"0000123456-0"_qs, u"CART"_qs, u""_qs, u"77"_qs}},
    // 104 with seven-position cedent codes: the code's seventh position, not its own digit.
    {"104", [](TTitulo& t, TContaBancaria&) { t.Cedente.Cedente7posicoes = true; t.Cedente.CodigoCedente = u"1234567"_qs; t.Cedente.DigitoCodigoCedente = u"9"_qs; t.NossoNumero = u"14000000000000123"_qs; },
     "1", "1234567000100040000001231", "10497112800001234561234567000100040000001231",
     "10491.23456 67000.100049 00000.012310 7 11280000123456",
     {u"1234/1234567-9"_qs, u"14000000000000123-1"_qs, u"09"_qs, u"RC"_qs, u"77"_qs}},
    // 347: a service invoice prints the kind code "08".
    {"347", [](TTitulo& t, TContaBancaria& conta) { conta.CodigoAgencia = u"0501"_qs; t.Cedente.CodigoCedente = u"1234567"_qs; t.Carteira = u"20"_qs; t.NossoNumero = u"0000000123456"_qs; t.EspecieDocumento = edDuplicataServico; },
     "4", "0501123456770000000123456", "34795112800001234560501123456770000000123456",
     "34790.50118 23456.770009 00001.234566 5 11280000123456",
     {u"0501.1234567.7"_qs, u"0000000123456"_qs, u"20"_qs, u"08"_qs, u"77"_qs}},
};

TTitulo TituloDoCaso(const CasoBanco& c) {
    TTitulo t = TituloBase(c.banco);
    c.prepara(t, t.Cedente.ContaBancaria);
    return t;
}

}  // namespace

void ConfereCaso(const CasoBanco& c) {
    {
        TTitulo t = TituloDoCaso(c);
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), QString::fromLatin1(c.digito));
        const TBancoClasse* classe = ClasseBanco(QString::fromLatin1(c.banco));
        ASSERT_NE(classe, nullptr);
        EXPECT_EQ(classe->GetCampoLivreCodigoBarra(t), QString::fromLatin1(c.campoLivre));

        const QString codigo = t.CodigoBarra().Codigo;
        ASSERT_EQ(codigo.size(), 44);
        EXPECT_EQ(codigo.mid(0, 3), QString::fromLatin1(c.banco)) << "bank";
        EXPECT_EQ(codigo.mid(3, 1), u"9"_qs) << "currency";
        EXPECT_EQ(codigo.mid(5, 4), u"1128"_qs) << "due-date factor";
        EXPECT_EQ(codigo.mid(9, 10), u"0000123456"_qs) << "amount";
        EXPECT_EQ(codigo.mid(19), QString::fromLatin1(c.campoLivre)) << "free field";
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo)) << "general check digit";

        const QString linha = TCobCodBar(codigo).LinhaDigitavel();
        EXPECT_EQ(linha, QString::fromLatin1(c.linha));
        EXPECT_EQ(linha.size(), 54);

        TextosBoleto x{u"AG"_qs, u"NN"_qs, u"CART"_qs, u"ESP"_qs, u"USO"_qs};
        ASSERT_TRUE(FormatarBoletoDoBanco(t, x.agenciaCodigo, x.nossoNumero, x.carteira, x.especie, x.usoBanco));
        EXPECT_EQ(x.agenciaCodigo, c.textos.agenciaCodigo);
        EXPECT_EQ(x.nossoNumero, c.textos.nossoNumero);
        EXPECT_EQ(x.carteira, c.textos.carteira);
        EXPECT_EQ(x.especie, c.textos.especie);
        EXPECT_EQ(x.usoBanco, c.textos.usoBanco);
    }
}

TEST(Bancos, EachOfThe28FollowsTheInterbankLayout) {
    ASSERT_EQ(std::size(kCasos), 28u);
    for (const CasoBanco& c : kCasos) {
        SCOPED_TRACE(c.banco);
        ConfereCaso(c);
    }
}

TEST(Bancos, BranchesOfTheRulesFollowTheInterbankLayout) {
    base::Clock::Pin(base::EncodeDate(2025, 6, 2));
    for (const CasoBanco& c : kVariantes) {
        SCOPED_TRACE(c.banco);
        SCOPED_TRACE(std::string("variant ") + std::to_string(&c - kVariantes));
        ConfereCaso(c);
    }
    base::Clock::Reset();
}

TEST(Bancos, NamesAndRegistrationOrder) {
    struct Nome {
        const char* codigo;
        QString nome;
    } nomes[] = {
        {"707", u"DAYCOVAL"_qs}, {"237", u"BRADESCO S.A."_qs}, {"001", u"Banco do Brasil SA"_qs},
        {"004", u"BANCO DO NORDESTE"_qs}, {"275", u"Banco Real S.A."_qs}, {"356", u"Banco Real ABN AMRO"_qs},
        {"033", u"Santander"_qs}, {"341", u"Banco Itaú S.A."_qs}, {"453", u"BANCO RURAL"_qs},
        {"422", u"Banco Safra"_qs}, {"399", u"HSBC"_qs}, {"479", u"Bank Boston"_qs}, {"409", u"UNIBANCO"_qs},
        {"347", u"SUDAMERIS"_qs}, {"653", u"Banco Indusval S. A. - Voiter"_qs}, {"745", u"CITIBANK"_qs},
        {"748", u"SICREDI"_qs}, {"756", u"SICOOB"_qs}, {"104", u"Caixa Econ. Federal"_qs},
        {"246", u"ABC do Brasil"_qs}, {"212", u" Banco Original S/A"_qs}, {"643", u"Banco Pine S/A"_qs},
        {"224", u"BANCO FIBRA"_qs}, {"021", u"BANESTES"_qs}, {"604", u"BANCO INDUSTRIAL DO BRASIL"_qs},
        {"329", u"QI SCD"_qs}, {"457", u"UY3"_qs}, {"094", u"Banco FINAXIS"_qs},
    };
    QStringList ordem;
    RegistrarBancosPadrao([&](const QString& nome, std::unique_ptr<const TBancoClasse>) { ordem << nome; });
    ASSERT_EQ(ordem.size(), 28);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(ordem[i], u"TBanco"_qs + QLatin1String(nomes[i].codigo));
        TBanco b;
        b.SetCodigo(QString::fromLatin1(nomes[i].codigo));
        EXPECT_EQ(b.Nome(), nomes[i].nome);
    }
}

TEST(Bancos, RemittanceAndReturnShapes) {
    TCobranca cobranca;
    QStringList linhas;
    // Banks without files answer false and leave everything untouched.
    for (const char* codigo : {"707", "237", "748", "756", "224", "329", "457", "094"}) {
        const TBancoClasse* b = ClasseBanco(QString::fromLatin1(codigo));
        EXPECT_FALSE(b->GerarRemessa(cobranca, linhas)) << codigo;
        EXPECT_FALSE(b->LerRetorno(cobranca, linhas)) << codigo;
        EXPECT_TRUE(linhas.isEmpty());
    }
    struct Indisponivel {
        const char* codigo;
        QString remessa, retorno;
    } casos[] = {
        {"001", u"Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"_qs,
         u"Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"_qs},
        {"275", u"Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A."_qs,
         u"Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real S.A."_qs},
        {"604", u"Geração de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"_qs,
         u"Processamento de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"_qs},
        {"347", u"Geração de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"_qs,
         u"Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"_qs},
        {"212", u"Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A"_qs,
         u"Processamento de arquivo retorno não está disponível para o banco 212 -  Banco Original S/A"_qs},
    };
    for (const Indisponivel& c : casos) {
        const TBancoClasse* b = ClasseBanco(QString::fromLatin1(c.codigo));
        try {
            b->GerarRemessa(cobranca, linhas);
            ADD_FAILURE() << c.codigo;
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), c.remessa);
        }
        try {
            b->LerRetorno(cobranca, linhas);
            ADD_FAILURE() << c.codigo;
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), c.retorno);
        }
    }
    for (const char* codigo : {"004", "356", "033", "453", "422", "399", "479", "409", "745", "246", "643", "021"})
        EXPECT_THROW(ClasseBanco(QString::fromLatin1(codigo))->GerarRemessa(cobranca, linhas), base::Exception)
            << codigo;
}

// Rules that change with a field of the title, one bank at a time.
TEST(Bancos, BancoDoBrasilAgreementLengthChoosesTheLayout) {
    TTitulo t = TituloBase("001");
    t.NossoNumero = u"123"_qs;
    t.Carteira = u"18"_qs;
    t.Cedente.CodigoCedente = u"99"_qs;
    t.Cedente.CodigoConvenio = u"1234567"_qs;
    EXPECT_EQ(ClasseBanco(u"001")->GetCampoLivreCodigoBarra(t), u"000000" "00000000000000123" "18"_qs);
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), Modulo11(u"00000000000000123", 9, false));
    for (const QString& convenio : {u"123456"_qs, u"12345678"_qs, QString()}) {
        t.Cedente.CodigoConvenio = convenio;
        EXPECT_EQ(ClasseBanco(u"001")->GetCampoLivreCodigoBarra(t), u"00000000123" "1234" "00000099" "18"_qs);
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), Modulo11(u"00000000123", 9, false));
    }
    t.NossoNumero = u"12A"_qs;
    EXPECT_THROW(t.CalcularDigitoNossoNumero(), base::EConvertError);
}

// A conversion error names the title's field and the character as it was typed, also when the
// fitted text the rule saw holds a blank in its place (digits outside ASCII).
TEST(Bancos, ConversionErrorsNameTheirField) {
    struct Caso {
        const char* banco;
        void (*altera)(TTitulo&);
        const char16_t* mensagem;
    };
    const Caso casos[] = {
        {"001", [](TTitulo& t) { t.NossoNumero = u"12\u0663"_qs; }, u"NossoNumero: '\u0663' não é um valor inteiro válido (\"12\u0663\")"},
        {"001", [](TTitulo& t) { t.NossoNumero = u"12A"_qs; }, u"NossoNumero: 'A' não é um valor inteiro válido (\"12A\")"},
        {"237", [](TTitulo& t) { t.Carteira = u"\uff19"_qs; }, u"Carteira: '\uff19' não é um valor inteiro válido (\"\uff19\")"},
        {"237", [](TTitulo& t) { t.Carteira = u"9\u00e9"_qs; }, u"Carteira: '\u00e9' não é um valor inteiro válido (\"9\u00e9\")"},
    };
    for (const Caso& c : casos) {
        TTitulo t = TituloBase(c.banco);
        t.NossoNumero = u"123"_qs;
        t.Carteira = u"09"_qs;
        c.altera(t);
        try {
            t.CalcularDigitoNossoNumero();
            ADD_FAILURE() << c.banco << ": no error";
        } catch (const base::EConvertError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.mensagem)) << e.Message().toStdString();
        }
    }
}

TEST(Bancos, FreeFieldVariantsByTitleFields) {
    auto campo = [](const TTitulo& t) { return ClasseBanco(t.Banco().Codigo())->GetCampoLivreCodigoBarra(t); };
    {   // 033: a 7-character own number sits after five zeros; 8 characters take 12 positions.
        TTitulo t = TituloBase("033");
        t.NossoNumero = u"1234567"_qs;
        EXPECT_EQ(campo(t).mid(8, 5), u"00000"_qs);
        EXPECT_EQ(campo(t).mid(13, 7), u"1234567"_qs);
        t.NossoNumero = u"12345678"_qs;
        EXPECT_EQ(campo(t).mid(8, 12), u"000012345678"_qs);
    }
    {   // 399 unregistered: the own number without its last three, the Julian date, "2".
        TTitulo t = TituloBase("399");
        t.CobrancaRegistrada = 0;
        t.DataJuliana = u"1815"_qs;
        t.NossoNumero = u"1234567890123456"_qs;
        EXPECT_EQ(campo(t), u"7654321" "1234567890123" "1815" "2"_qs);
        t.NossoNumero = u"123"_qs;
        EXPECT_EQ(campo(t).mid(7, 13), u"0000000000000"_qs);
        t.CobrancaRegistrada = 1;
        t.Cedente.ContaBancaria.DigitoConta = u"5"_qs;
        EXPECT_EQ(campo(t).mid(20, 2), u"05"_qs);
    }
    {   // 748: registered "1", unregistered "3"; an all-zero cedente code takes the account.
        TTitulo t = TituloBase("748");
        EXPECT_TRUE(campo(t).startsWith(u'1'));
        t.CobrancaRegistrada = 0;
        EXPECT_TRUE(campo(t).startsWith(u'3'));
        t.Cedente.CodigoCedente = u"000"_qs;
        EXPECT_EQ(campo(t).mid(17, 5), u"12345"_qs);
    }
    {   // 756: the instalment is left-aligned and zero-filled on the right.
        TTitulo t = TituloBase("756");
        t.Parcela = u"1"_qs;
        EXPECT_TRUE(campo(t).endsWith(u"100"_qs));
        t.Parcela = u"001"_qs;
        EXPECT_TRUE(campo(t).endsWith(u"001"_qs));
    }
    {   // 104: with seven-position cedent codes the code's own digit is not used.
        TTitulo t = TituloBase("104");
        t.Cedente.Cedente7posicoes = true;
        const QString a = campo(t);
        t.Cedente.DigitoCodigoCedente = u"3"_qs;
        EXPECT_EQ(campo(t), a);
        EXPECT_EQ(a.left(7), u"7654321"_qs);
    }
    {   // 237 through Safra (422): the year of issue comes from today's date.
        TTitulo t = TituloBase("237");
        t.Cedente.ContaBancaria.BancoCorrespondente = u"422"_qs;
        base::Clock::Pin(base::EncodeDate(2024, 12, 31));
        const QString dezembro = campo(t);
        const QString digitoDezembro = t.CalcularDigitoNossoNumero();
        base::Clock::Pin(base::EncodeDate(2025, 1, 1));
        const QString janeiro = campo(t);
        base::Clock::Reset();
        EXPECT_EQ(dezembro.mid(6, 2), u"24"_qs);
        EXPECT_EQ(janeiro.mid(6, 2), u"25"_qs);
        EXPECT_EQ(dezembro.mid(8, 8), u"12345678"_qs);
        EXPECT_EQ(dezembro.mid(16, 1), Modulo11Alternativo(u"12345678", 9, false));
        EXPECT_EQ(digitoDezembro, u"6"_qs);  // rule P over "09" "24" "12345678" "9"
        t.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs;
        EXPECT_EQ(campo(t).mid(17, 7), u"7654321"_qs);  // the cedente code instead of the account
    }
}

TEST(Bancos, OwnNumberDigitRules) {
    {   // Bradesco's published example: wallet 19, own number 00000000002, digit 8.
        TTitulo t = TituloBase("237");
        t.Carteira = u"19"_qs;
        t.NossoNumero = u"00000000002"_qs;
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), u"8"_qs);
        t.Carteira = u"09"_qs;  // remainder 1 gives "P"
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), u"P"_qs);
        t.Cedente.ContaBancaria.BancoCorrespondente = u"229"_qs;  // the plain rule
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), u"P"_qs);
    }
    {   // 399: any registration value but 0 counts as registered for the digit.
        TTitulo t = TituloBase("399");
        t.CobrancaRegistrada = 2;
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), Modulo11(u"0012345678", 7, false));
    }
    {   // 021: two digits, the second over the own number and the first.
        TTitulo t = TituloBase("021");
        t.NossoNumero = u"1"_qs;  // d1 = 11 - 2 = 9, then base 10 over "000000019"
        EXPECT_EQ(t.CalcularDigitoNossoNumero(), u"9"_qs + Modulo11(u"000000019", 10, false));
    }
    EXPECT_EQ(cob756::CalcularDigitoPesos3197(u"1000", u"0000000000", u"0000000"), u"8"_qs);  // 1*3: 11 - 3
    EXPECT_EQ(cob756::CalcularDigitoPesos3197(u"0001", u"0000000000", u"0000000"), u"4"_qs);  // 1*7: 11 - 7
    EXPECT_EQ(cob756::CalcularDigitoPesos3197(u"0000", u"0000000000", u"0000000"), u"0"_qs);  // remainder 0
}

TEST(Bancos, AsbaceKeyDigits) {
    // Rule P of the key: a first digit that leaves remainder 1 rises by one and is tried again.
    struct Caso {
        const char* texto;
        const char* digitos;
    } casos[] = {
        {"00012345123456789014021", "67"},
        {"00000000000000000004021", "25"},
        {"00000014000000000004021", "78"},  // d1 6 leaves remainder 1: it becomes 7
        {"00000045000000000004021", "06"},  // d1 9 leaves remainder 1: it becomes 0
    };
    for (const Caso& c : casos) EXPECT_EQ(cob021::DigitosChaveASBACE(QString::fromLatin1(c.texto)), QString::fromLatin1(c.digitos)) << c.texto;
    for (int i = 0; i < 200; ++i) {
        const QString texto = QString::number(10000000 + i * 7919).rightJustified(23, u'0');
        int d1 = cob021::PrimeiroDigitoChaveASBACE(texto);
        const int d2 = cob021::SegundoDigitoChaveASBACE(texto, d1);
        EXPECT_NE(Modulo11(texto + QChar(u'0' + d1), 7, true), u"1"_qs) << texto.toStdString();
        EXPECT_TRUE(d2 >= 0 && d2 <= 9);
    }
}

TEST(Bancos, SlipTextVariants) {
    auto textos = [](const TTitulo& t) {
        TextosBoleto x{u"AG"_qs, u"NN"_qs, u"CART"_qs, u"ESP"_qs, u"USO"_qs};
        FormatarBoletoDoBanco(t, x.agenciaCodigo, x.nossoNumero, x.carteira, x.especie, x.usoBanco);
        return x;
    };
    {
        TTitulo t = TituloBase("237");
        t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
        const TextosBoleto a = textos(t);
        EXPECT_EQ(a.nossoNumero, u"009/1234/2345678-"_qs + t.CalcularDigitoNossoNumero());
        EXPECT_EQ(a.carteira, u"009"_qs);
        EXPECT_EQ(a.usoBanco, u"0000077"_qs);
        t.Cedente.ContaBancaria.BancoCorrespondente = u"422"_qs;
        t.Cedente.ContaBancaria.UsoBanco.clear();
        EXPECT_EQ(textos(t).usoBanco, u"CIP130"_qs);
        t.Cedente.CodigoCedente = u"123456789"_qs;
        EXPECT_TRUE(textos(t).agenciaCodigo.endsWith(u"/123456789-8"_qs));
        t.Cedente.CodigoCedente = u"12345"_qs;
        EXPECT_TRUE(textos(t).agenciaCodigo.endsWith(u"/0012345-8"_qs));
    }
    {
        TTitulo t = TituloBase("399");
        t.CobrancaRegistrada = 0;
        const TextosBoleto x = textos(t);
        EXPECT_EQ(x.especie, QString());
        EXPECT_EQ(x.agenciaCodigo, u"AG"_qs);
        EXPECT_EQ(x.nossoNumero, u"NN"_qs);
        EXPECT_EQ(x.usoBanco, u"USO"_qs);
    }
    {
        TTitulo t = TituloBase("745");
        t.EspecieDocumento = edDuplicataMercantialIndicacao;
        EXPECT_EQ(textos(t).especie, u"DMI"_qs);
        t.EspecieDocumento = edFatura;
        EXPECT_EQ(textos(t).especie, u"ESP"_qs);
    }
    {
        TTitulo t = TituloBase("756");
        t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
        EXPECT_EQ(textos(t).nossoNumero, u"2345678-"_qs + t.CalcularDigitoNossoNumero());
    }
    {
        TTitulo t = TituloBase("104");
        t.EspecieDocumento = edWarrant;
        EXPECT_EQ(textos(t).especie, QString());
        t.EspecieDocumento = edNotaPromissoriaRural;
        EXPECT_EQ(textos(t).especie, u"NPR"_qs);
    }
    {
        TTitulo t = TituloBase("748");
        t.Cedente.ContaBancaria.PostoAgencia = u" 7"_qs;
        t.Cedente.ContaBancaria.UsoBanco = u"  "_qs;
        const TextosBoleto x = textos(t);
        EXPECT_EQ(x.agenciaCodigo, u"1234. 7.54321"_qs);
        EXPECT_EQ(x.usoBanco, u"USO"_qs);
    }
}
