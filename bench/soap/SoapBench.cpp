// Writing and reading a fully populated load-integration record (every member set, nested
// contracts two levels deep), in one run with the baselines that do the same work: our writer
// against libxml2 serialising the same message's tree (xmlDocDumpMemoryEnc), our reader
// against libxml2 parsing the same bytes into a tree.
#include "WSCargas.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

using cargo::loads::CargaIntegracao2;

const QByteArray& Bytes() {
    static const QByteArray bytes = [] {
        const auto record = loadstest::PopulatedObject<CargaIntegracao2>();
        return soap::WriteObject(*record, CargaIntegracao2::soapType.ns, "CargaIntegracao");
    }();
    return bytes;
}

void BM_Libxml2Parse(benchmark::State& state) {
    const QByteArray& xml = Bytes();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "x.xml", nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * xml.size());
}

void BM_Libxml2Serialize(benchmark::State& state) {
    const QByteArray& xml = Bytes();
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "x.xml", nullptr, XML_PARSE_NONET);
    if (!doc) {
        state.SkipWithError("libxml2 cannot read the message");
        return;
    }
    for (auto _ : state) {
        xmlChar* out = nullptr;
        int size = 0;
        xmlDocDumpMemoryEnc(doc, &out, &size, "UTF-8");
        benchmark::DoNotOptimize(out);
        xmlFree(out);
    }
    xmlFreeDoc(doc);
    state.SetBytesProcessed(int64_t(state.iterations()) * xml.size());
}

void BM_WriteCargaIntegracao(benchmark::State& state) {
    const auto record = soap::ReadObject<CargaIntegracao2>(Bytes());
    for (auto _ : state) {
        QByteArray out = soap::WriteObject(*record, CargaIntegracao2::soapType.ns, "CargaIntegracao");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * Bytes().size());
}

void BM_ReadCargaIntegracao(benchmark::State& state) {
    const QByteArray& xml = Bytes();
    for (auto _ : state) {
        auto record = soap::ReadObject<CargaIntegracao2>(xml);
        benchmark::DoNotOptimize(record.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * xml.size());
}

BENCHMARK(BM_Libxml2Serialize);
BENCHMARK(BM_WriteCargaIntegracao);
BENCHMARK(BM_Libxml2Parse);
BENCHMARK(BM_ReadCargaIntegracao);

}  // namespace

BENCHMARK_MAIN();
