// The loading follow-up lists of TCarga on both backends, over one set of loads of every
// status: what each level counts as loaded, which loads and volumes it leaves out, and the
// orders of a client narrowed to one load.
#include "apoio_acompanhamento_carga.h"
#include "outbound/uTCarga.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {
// The rows of the packet, each as the texts of those columns.
QList<QStringList> Linhas(const TDataPacket& pDados, const QStringList& pCampos)
{
    QList<QStringList> linhas;
    for (int i = 0; i < pDados.RecordCount(); ++i) {
        QStringList linha;
        for (const QString& campo : pCampos)
            linha << pDados.AsString(i, campo);
        linhas << linha;
    }
    return linhas;
}

using AcompanhamentoCarga = BancoAcompanhamentoCarga;
} // namespace

TEST_F(AcompanhamentoCarga, RoutesCountLoadsClientsOrdersAndVolumesLoaded)
{
    const TDataPacket rotas = TCarga::AcompanharCarregamento();
    // Route 4: loads 1 to 4 (6 and 7 left out), load 1 loaded; clients per load 1 + 1 + 1 + 2
    // of which load 1's and client 15 on load 4 (one order wholly scanned); volumes: all of
    // load 1 (the cancelled one left out) and the three scanned on load 4, none of loads 2 and
    // 3 whatever their scans.
    EXPECT_EQ(Linhas(rotas, {u"cdRota"_s, u"nmRota"_s, u"qtCargas"_s, u"qtCargasCarregadas"_s,
                             u"qtClientes"_s, u"qtClientesCarregados"_s, u"qtSaidas"_s,
                             u"qtSaidasCarregadas"_s, u"qtVolumes"_s, u"qtVolumesCarregados"_s}),
              (QList<QStringList>{
                  {u"4"_s, u"ROTA NORTE"_s, u"4"_s, u"1"_s, u"5"_s, u"2"_s, u"6"_s, u"2"_s, u"10"_s, u"5"_s},
                  {u"5"_s, u"ROTA SUL"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s}}));
}

TEST_F(AcompanhamentoCarga, EachLevelCountsByTheStatusOfItsLoad)
{
    const QStringList cargas = {u"cdCarga"_s,
                                u"cdCargaStatus"_s,
                                u"nmCargaStatus"_s,
                                u"qtClientes"_s,
                                u"qtClientesCarregados"_s,
                                u"qtSaidas"_s,
                                u"qtSaidasCarregadas"_s,
                                u"qtVolumes"_s,
                                u"qtVolumesCarregados"_s};
    const QStringList clientes = {u"cdCliente"_s,          u"nmCliente"_s, u"qtSaidas"_s,
                                  u"qtSaidasCarregadas"_s, u"qtVolumes"_s, u"qtVolumesCarregados"_s};
    const QStringList saidas = {u"cdSaida"_s,     u"nrDocumento"_s, u"cdSaidaTipo"_s,
                                u"nmSaidaTipo"_s, u"qtVolumes"_s,   u"qtVolumesCarregados"_s};
    const QString grande = QString::number(SaidaGrande);
    struct TCaso
    {
        const char* Nome;
        std::function<TDataPacket()> Lista;
        QStringList Campos;
        QList<QStringList> Esperado;
    };
    const TCaso casos[] = {
        {"loads of route 4",
         [] { return TCarga::AcompanharCarregamentoRota(4); },
         cargas,
         {{u"1"_s, u"5"_s, u"Carregada"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s},
          {u"2"_s, u"2"_s, u"Conferindo"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s, u"0"_s},
          {u"3"_s, u"3"_s, u"Conferida"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s},
          {u"4"_s, u"4"_s, u"Carregando"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s, u"5"_s, u"3"_s}}},
        {"loads of route 5",
         [] { return TCarga::AcompanharCarregamentoRota(5); },
         cargas,
         {{u"8"_s, u"1"_s, u"Aguardando"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s}}},
        {"loads of a route without any", [] { return TCarga::AcompanharCarregamentoRota(99); }, cargas, {}},
        {"clients of the loaded load",
         [] { return TCarga::AcompanharCarregamentoCarga(1); },
         clientes,
         {{u"15"_s, u"FARMÁCIA CENTRAL"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s}}},
        {"clients of the load being checked",
         [] { return TCarga::AcompanharCarregamentoCarga(2); },
         clientes,
         {{u"16"_s, u"DROGARIA MODELO"_s, u"1"_s, u"0"_s, u"2"_s, u"0"_s}}},
        // Client 15 is loaded through order 400 alone.
        {"clients of the load being loaded",
         [] { return TCarga::AcompanharCarregamentoCarga(4); },
         clientes,
         {{u"17"_s, u"DROGA NORTE"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s},
          {u"15"_s, u"FARMÁCIA CENTRAL"_s, u"2"_s, u"1"_s, u"4"_s, u"3"_s}}},
        {"clients of a load in transit", [] { return TCarga::AcompanharCarregamentoCarga(6); }, clientes, {}},
        {"clients of a delivered load", [] { return TCarga::AcompanharCarregamentoCarga(7); }, clientes, {}},
        // The orders of a client on the load the window shows, not its orders on other loads.
        {"orders of client 15 on load 4",
         [] { return TCarga::AcompanharCarregamentoCliente(15, 4); },
         saidas,
         {{u"400"_s, u"NF400"_s, u"1"_s, u"Normal"_s, u"2"_s, u"2"_s},
          {grande, u"NF"_s + grande, u"1"_s, u"Normal"_s, u"2"_s, u"1"_s}}},
        {"orders of client 15 on load 1",
         [] { return TCarga::AcompanharCarregamentoCliente(15, 1); },
         saidas,
         {{u"100"_s, u"NF100"_s, u"1"_s, u"Normal"_s, u"2"_s, u"2"_s}}},
        {"orders of client 15 on a load it is not on",
         [] { return TCarga::AcompanharCarregamentoCliente(15, 2); },
         saidas,
         {}},
        {"orders of client 15 on a load in transit",
         [] { return TCarga::AcompanharCarregamentoCliente(15, 6); },
         saidas,
         {}},
        {"orders of client 15 on every open load",
         [] { return TCarga::AcompanharCarregamentoCliente(15, 0); },
         saidas,
         {{u"100"_s, u"NF100"_s, u"1"_s, u"Normal"_s, u"2"_s, u"2"_s},
          {u"400"_s, u"NF400"_s, u"1"_s, u"Normal"_s, u"2"_s, u"2"_s},
          {grande, u"NF"_s + grande, u"1"_s, u"Normal"_s, u"2"_s, u"1"_s}}},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(Linhas(c.Lista(), c.Campos), c.Esperado) << c.Nome;
}

TEST_F(AcompanhamentoCarga, VolumesWithProductRowsMarkedByTheScansOfTheirLoad)
{
    const QStringList campos = {u"cdVolume"_s, u"nrVolume"_s, u"cdCaixaTipo"_s, u"nmEnderecoSetor"_s,
                                u"Conferido"_s};
    struct TCaso
    {
        qint64 Saida;
        QList<QStringList> Esperado;
    };
    const TCaso casos[] = {
        // A loaded load's scans are gone: nothing marked; the cancelled volume left out.
        {100,
         {{u"1001"_s, u"1"_s, u"0"_s, u"MEDICAMENTOS"_s, u"0"_s},
          {u"1002"_s, u"2"_s, u"0"_s, u"MEDICAMENTOS"_s, u"0"_s}}},
        // A load being checked shows its conference scans.
        {200,
         {{u"2001"_s, u"1"_s, u"0"_s, u"MEDICAMENTOS"_s, u"1"_s},
          {u"2002"_s, u"2"_s, u"0"_s, u"MEDICAMENTOS"_s, u"0"_s}}},
        // The largest sector name among the products; none for a product without address.
        {400,
         {{u"4001"_s, u"1"_s, u"0"_s, u"PERFUMARIA"_s, u"1"_s},
          {u"4002"_s, u"2"_s, u"0"_s, QString(), u"1"_s}}},
        // Volume 4012 has no product rows.
        {SaidaGrande, {{QString::number(VolumeGrande), u"1"_s, u"0"_s, u"MEDICAMENTOS"_s, u"1"_s}}},
        {402, {{u"4021"_s, u"1"_s, u"0"_s, u"MEDICAMENTOS"_s, u"0"_s}}},
        // Loads in transit or delivered are not followed.
        {600, {}},
        {700, {}},
        {999, {}},
    };
    for (const TCaso& c : casos)
        EXPECT_EQ(Linhas(TCarga::AcompanharCarregamentoSaida(c.Saida), campos), c.Esperado) << c.Saida;
    const TDataPacket volumes = TCarga::AcompanharCarregamentoSaida(100);
    for (const QString& campo : {u"cdCaixa"_s, u"nmCaixaTipo"_s})
        EXPECT_GE(volumes.FieldIndex(campo), 0) << campo.toStdString();
    EXPECT_EQ(volumes.AsString(0, u"nmCaixaTipo"_s), u"CAIXA FECHADA (FABRICANTE)"_s);
}

TEST_F(AcompanhamentoCarga, ScansOfAnotherPhaseOrLoadNeverCountAsLoaded)
{
    // At loading a load counts the scan rows it holds, whichever phase wrote them.
    S->Executar(u"UPDATE tbCarga SET cdCargaStatus = 4 WHERE cdCarga = 2"_s);
    EXPECT_EQ(
        Linhas(TCarga::AcompanharCarregamentoCarga(2), {u"qtSaidasCarregadas"_s, u"qtVolumesCarregados"_s}),
        (QList<QStringList>{{u"0"_s, u"1"_s}}));
    // A scan row filed under another load than the volume's does not count for either.
    S->Executar(u"UPDATE tbCargaConferencia SET cdCarga = 4 WHERE cdVolume = 2001"_s);
    EXPECT_EQ(
        Linhas(TCarga::AcompanharCarregamentoCarga(2), {u"qtSaidasCarregadas"_s, u"qtVolumesCarregados"_s}),
        (QList<QStringList>{{u"0"_s, u"0"_s}}));
    EXPECT_EQ(Linhas(TCarga::AcompanharCarregamentoSaida(200), {u"Conferido"_s}),
              (QList<QStringList>{{u"0"_s}, {u"0"_s}}));
    EXPECT_EQ(Linhas(TCarga::AcompanharCarregamentoRota(4), {u"cdCarga"_s, u"qtVolumesCarregados"_s}),
              (QList<QStringList>{{u"1"_s, u"2"_s}, {u"2"_s, u"0"_s}, {u"3"_s, u"0"_s}, {u"4"_s, u"3"_s}}));
}
