// "Largest + 1" keys under sixteen workstations saving at once. Each worker is this test
// program started again on the same database (support/uTrabalhadores.h) with a connection of
// its own; the same sixteen workers take every entity in turn, all released together for each,
// and run one real save a few times, writing a line for every save that returned. The table of
// entities below is the one place where a save that takes such a key joins the suite.
//
// Every returned save must be in its table exactly once, under the key it was given, no two
// saves may share a key and no save may fail. A plain allocation (the key protocol switched
// off through the failure seam, each writer held between reading its table and inserting)
// must lose saves, which proves the test sees the race it guards against.
#include "../outbound/apoio_saida.h"

#include "frame/core/uException.h"
#include "frame/data/uFalhaInjetada.h"
#include "frame/data/uQuery.h"
#include "frame/uDmPrincipal.h"
#include "frame/uFuncao.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"
#include "frame/uTUsuarioStatus.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"
#include "masterdata/uTEnderecoLogistico.h"
#include "masterdata/uTEquiptoTransit.h"
#include "masterdata/uTEstacao.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTProdutoControle.h"
#include "masterdata/uTProdutoEAN.h"
#include "masterdata/uTRota.h"
#include "masterdata/uTRuaPicking.h"
#include "masterdata/uTTransportadora.h"
#include "outbound/uTCaixaMotivoRetirada.h"
#include "masterdata/uTCaixaTipo.h"
#include "outbound/uTCarga.h"
#include "outbound/uTErroExcecao.h"
#include "outbound/uTSaidaVolume.h"
#include "outbound/uTSaidaVolumeErro.h"
#include "stock/uTDevolucaoMotivo.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTEstoqueTipo.h"
#include "stock/uTReposicao.h"
#include "stock/uTSegregadoMotivo.h"
#include "support/uApoioCadastro.h"
#include "support/uTrabalhadores.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

constexpr int Estacoes = 16;
// Saves per workstation and entity.
constexpr int Vezes = 3;
// The order every worker creates its volumes on, the first order of the loads and the
// first volume of the error rows.
constexpr qint64 SaidaDosVolumes = 900;
constexpr qint64 PrimeiraSaidaDeCarga = 7000;
constexpr qint64 PrimeiroVolumeComErro = 80000;
// The orders whose volumes are split into extra volumes, one volume for each save: from the
// check (order 950) and from the collector's cut (order 951).
constexpr qint64 PrimeiroVolumeExtra = 95000;
constexpr qint64 PrimeiroVolumeExtraColetor = 96000;

// The save number i (0 to Vezes - 1) of workstation w (0 to Estacoes - 1), counted over all.
int Ordem(int w, int i)
{
    return w * Vezes + i;
}

QString Marca(const QString& prefixo, int w, int i)
{
    return prefixo + u" W%1-%2"_s.arg(w, 2, 10, QLatin1Char('0')).arg(i);
}

struct TSalvo
{
    qint64 Chave = 0; // 0: the save does not hand its key back
    QString Marca;    // what identifies the save in its table
};

struct TEntidade
{
    const char* Nome;
    // One save of workstation w, its i-th.
    std::function<TSalvo(int w, int i)> Salvar;
    // Every row of the table: key (Chave) and what identifies its save (Marca).
    QString Listagem;
    // Whether each save writes one audit row, and whether the row's record is the new key.
    bool Auditoria = false;
    bool AuditoriaPelaChave = false;
    // Further keys that must be unique: a count of the duplicated ones (optional).
    QString Duplicados = {};
};

// The rows the saves of every entity need, written once before the workers start: carrier 1
// with driver 1 and truck 1 (drivers, trucks, routes, loads), box type 3 (routes), order 800
// with a volume of its own for each error row (error rows), order 900 with one volume (volumes)
// and the orders of the loads, one for each save, in expedition on route 4.
void Preparar(Saidas& s)
{
    s.Executar(u"INSERT INTO tbTransportadora (cdTransportadora, nmTransportadora, cdTransportadoraStatus) "
               u"VALUES (1, 'TRANSPORTES ALFA', 1)"_s);
    s.Executar(u"INSERT INTO tbTransportadoraMotorista (cdMotorista, nmMotorista, cdMotoristaStatus, "
               u"cdTransportadora) VALUES (1, 'JOAO', 1, 1)"_s);
    s.Executar(u"INSERT INTO tbTransportadoraCaminhao (cdCaminhao, nmCaminhao, Placa, Altura, Largura, "
               u"Comprimento, Volume, Aproveitamento, Capacidade, cdCaminhaoStatus, cdTransportadora) "
               u"VALUES (1, 'TRUCK 1', 'ABC-1234', 200, 200, 500, 20000000, 90, 5000000, 1, 1)"_s);
    s.CaixaTipo(3, u"CAIXA PLASTICA"_s, 40000, 800);
    s.Saida(800, 15, QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    for (int n = 0; n < Estacoes * Vezes; ++n) {
        s.Volume(PrimeiroVolumeComErro + n, 800, n + 1, 5);
        s.VolumeProduto(PrimeiroVolumeComErro + n, 1, 5, 5);
    }
    s.Saida(SaidaDosVolumes, 15, QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    s.Volume(90000, SaidaDosVolumes, 1, 1);
    // Each volume of order 950 counted 3 of its 5 units; each of order 951 had 2 of its 5 cut.
    s.Saida(950, 15, QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    s.Saida(951, 15, QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    for (int n = 0; n < Estacoes * Vezes; ++n) {
        s.Volume(PrimeiroVolumeExtra + n, 950, n + 1, 5);
        s.VolumeProduto(PrimeiroVolumeExtra + n, 1, 5, 5);
        s.VolumeLote(PrimeiroVolumeExtra + n, 11, 1, 0, 5, 5);
        s.Executar(u"INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, qtSolicitada, "
                   u"qtConferida) VALUES (:v, 11, 1, 5, 3)"_s,
                   {PrimeiroVolumeExtra + n});
        s.Volume(PrimeiroVolumeExtraColetor + n, 951, n + 1, 3);
        s.VolumeProduto(PrimeiroVolumeExtraColetor + n, 1, 5, 3);
        s.Executar(
            u"UPDATE tbSaidaVolumeProduto SET Separado = 3, CdUsuario = 1, QtCorte = 2 WHERE cdVolume = :v"_s,
            {PrimeiroVolumeExtraColetor + n});
        s.VolumeLote(PrimeiroVolumeExtraColetor + n, 11, 1, 0, 5, 3);
    }
    for (int n = 0; n < Estacoes * Vezes; ++n) {
        const qint64 saida = PrimeiraSaidaDeCarga + n;
        s.Saida(saida, 15, QDateTime(QDate(2024, 3, 5), QTime(10, 30)), 1, 4,
                QString(u"NF"_s + QString::number(saida)));
        s.SaidaProduto(saida, 1, 12, 12);
        s.Volume(saida * 10, saida, 1, 7);
        s.VolumeProduto(saida * 10, 1, 12, 12, 12);
    }
}

THistorico Historico()
{
    return HistoricoDeTeste(Funcao::CadastroPerfisUsuario);
}

TSalvo Motivo(TMotivo&& m)
{
    THistorico h = Historico();
    m.Salvar(h);
    return {m.Codigo(), m.Nome()};
}

const std::vector<TEntidade>& Entidades()
{
    static const std::vector<TEntidade> entidades{
        {"usuarios",
         [](int w, int i) {
             TUsuario u;
             u.setNome(Marca(u"USUARIO"_s, w, i));
             u.setPerfil(std::make_unique<TUsuarioPerfil>(2, u"Operador"_s));
             u.setStatus(std::make_unique<TUsuarioStatus>(1, u"Ativo"_s));
             THistorico h = Historico();
             u.Salvar(TDataPacket(), TDataPacket(), h);
             return TSalvo{u.Codigo(), u.Nome()};
         },
         u"SELECT cdUsuario AS Chave, nmUsuario AS Marca FROM tbUsuario"_s, true, true},
        {"perfis",
         [](int w, int i) {
             TUsuarioPerfil p(0, Marca(u"PERFIL"_s, w, i));
             THistorico h = Historico();
             p.Salvar(h);
             return TSalvo{p.Codigo(), p.Nome()};
         },
         u"SELECT cdPerfil AS Chave, nmPerfil AS Marca FROM tbUsuarioPerfil"_s, true, true},
        // The sector is written to the older table and then, under the same key, to the
        // sector table with its flags: a row whose two names differ is not counted.
        {"setores",
         [](int w, int i) {
             TEnderecoSetor s;
             s.setNome(Marca(u"SETOR"_s, w, i));
             s.SetProdutoControle(TProdutoControle::PegarProdutoControle(2));
             s.setExigirLote(true);
             THistorico h = Historico();
             s.Salvar(h);
             return TSalvo{s.Codigo(), s.Nome()};
         },
         u"SELECT t.Cod_Tipo AS Chave, s.NmEnderecoSetor AS Marca FROM Tipo t JOIN TbEnderecoSetor s "
         u"ON s.CdEnderecoSetor = t.Cod_Tipo WHERE t.Descricao = s.NmEnderecoSetor AND s.ExigirLote = 1"_s,
         true, true},
        {"tipos_endereco",
         [](int w, int i) {
             TEnderecoTipo t(0, Marca(u"TIPO"_s, w, i), 1000);
             THistorico h = Historico();
             t.Salvar(h);
             return TSalvo{t.Codigo(), t.Nome()};
         },
         u"SELECT CdEnderecoTipo AS Chave, NmEnderecoTipo AS Marca FROM TbEnderecoTipo"_s, true, true},
        {"ruas",
         [](int w, int i) {
             TRuaPicking r(0, Marca(u"RUA"_s, w, i));
             THistorico h = Historico();
             r.Salvar(h);
             return TSalvo{r.Codigo(), r.Descricao()};
         },
         u"SELECT CdEnderecoRua AS Chave, NmEnderecoRua AS Marca FROM TbEnderecoRua"_s, true, true},
        {"transportadoras",
         [](int w, int i) {
             TTransportadora t;
             t.setNome(Marca(u"TRANSP"_s, w, i));
             t.setStatus(std::make_unique<TTransportadoraStatus>(1, u"Ativa"_s));
             THistorico h = Historico();
             t.Salvar(h);
             return TSalvo{t.Codigo(), t.Nome()};
         },
         u"SELECT cdTransportadora AS Chave, nmTransportadora AS Marca FROM tbTransportadora"_s, true, true},
        {"motoristas",
         [](int w, int i) {
             TMotorista m;
             m.setNome(Marca(u"MOTORISTA"_s, w, i));
             m.setStatus(std::make_unique<TMotoristaStatus>(1, u"Ativo"_s));
             m.setTransportadora(TTransportadora::PegarTransportadora(1));
             THistorico h = Historico();
             m.Salvar(TDataPacket({{u"Telefone"_s, ftString, 15}, {u"Observacao"_s, ftString, 255}}), h);
             return TSalvo{m.Codigo(), m.Nome()};
         },
         u"SELECT cdMotorista AS Chave, nmMotorista AS Marca FROM tbTransportadoraMotorista"_s, true, true},
        {"caminhoes",
         [](int w, int i) {
             TCaminhao c;
             c.setNome(Marca(u"CAMINHAO"_s, w, i));
             c.setPlaca(u"W%1-%2"_s.arg(w, 2, 10, QLatin1Char('0')).arg(i, 4, 10, QLatin1Char('0')));
             c.setAltura(2);
             c.setLargura(2);
             c.setComprimento(5);
             c.setAproveitamento(100);
             c.setCapacidade(5000);
             c.setStatus(std::make_unique<TCaminhaoStatus>(1, u"Ativo"_s));
             c.setTransportadora(TTransportadora::PegarTransportadora(1));
             THistorico h = Historico();
             c.Salvar(h);
             return TSalvo{c.Codigo(), c.Nome()};
         },
         u"SELECT cdCaminhao AS Chave, nmCaminhao AS Marca FROM tbTransportadoraCaminhao"_s, true, true},
        {"rotas",
         [](int w, int i) {
             TRota r;
             r.setNome(Marca(u"ROTA"_s, w, i));
             r.setStatus(std::make_unique<TRotaStatus>(1, QString()));
             THistorico h = Historico();
             r.Salvar(3, 1, 1, TDataPacket({{u"cdCliente"_s, ftInteger}, {u"OrdemRota"_s, ftInteger}}), h);
             return TSalvo{r.Codigo(), r.Nome()};
         },
         u"SELECT cdRota AS Chave, nmRota AS Marca FROM tbRota"_s, true, true},
        {"tipos_caixa",
         [](int w, int i) {
             TCaixaTipo t;
             t.setNome(Marca(u"CAIXA"_s, w, i));
             t.setAltura(10);
             t.setLargura(20);
             t.setComprimento(30);
             t.setAproveitamento(80);
             t.setPeso(450);
             t.setCapacidade(25);
             t.setStatus(std::make_unique<TCaixaTipoStatus>(1, u"Ativo"_s));
             THistorico h = Historico();
             t.Salvar(h);
             return TSalvo{t.Codigo(), t.Nome()};
         },
         u"SELECT cdCaixaTipo AS Chave, nmCaixaTipo AS Marca FROM tbCaixaTipo"_s, true, true},
        // Transit equipment takes the largest code plus two: every key stays odd.
        {"equipamentos_transitaveis",
         [](int w, int i) {
             TEquiptoTransit e(0, Marca(u"EQUIPTO"_s, w, i), 12, TCaixaTipo::PegarTipoCaixa(3));
             THistorico h = Historico();
             e.Salvar(h);
             return TSalvo{e.CdEquipto(), e.NmEquipto()};
         },
         u"SELECT CdEquipto AS Chave, NmEquipto AS Marca FROM TbEquiptoTransitavel"_s, true, true,
         u"SELECT COUNT(*) FROM TbEquiptoTransitavel WHERE CdEquipto % 2 = 0"_s},
        // Address logistic data takes the largest code plus two as well: every key stays odd.
        {"dados_logisticos_enderecos",
         [](int w, int i) {
             TEnderecoLogistico l(0, i + 1, Marca(u"LOGISTICO"_s, w, i), 1000, 10, 20, 30, 0, false, true);
             THistorico h = Historico();
             l.Salvar(h);
             return TSalvo{l.Codigo(), l.Descricao()};
         },
         u"SELECT Codigo AS Chave, Descricao AS Marca FROM TbEnderecoDadosLogistico"_s, true, true,
         u"SELECT COUNT(*) FROM TbEnderecoDadosLogistico WHERE Codigo % 2 = 0"_s},
        {"motivos_retirada",
         [](int w, int i) {
             TCaixaMotivoRetirada m(0, Marca(u"RETIRADA"_s, w, i));
             THistorico h = Historico();
             m.Salvar(h);
             return TSalvo{m.Codigo(), m.Nome()};
         },
         u"SELECT cdCaixaMotivoRetirada AS Chave, nmCaixaMotivoRetirada AS Marca FROM tbCaixaMotivoRetirada"_s,
         true, true},
        // Receipt types and reasons take the largest code above 1000 plus one: the system's
        // own rows below it never count.
        {"tipos_entrada",
         [](int w, int i) {
             TEntradaTipo t;
             t.setNome(Marca(u"ENTRADA"_s, w, i));
             t.Estoque().setCodigo(1);
             t.setTipoConferencia(std::make_unique<TEntradaTipoConferencia>(1, QString()));
             THistorico h = Historico();
             t.Salvar(h);
             return TSalvo{t.Codigo(), t.Nome()};
         },
         u"SELECT cdEntradaTipo AS Chave, nmEntradaTipo AS Marca FROM tbEntradaTipo WHERE cdEntradaTipo > 1000"_s,
         true, true},
        {"motivos_devolucao",
         [](int w, int i) { return Motivo(TDevolucaoMotivo(0, Marca(u"DEVOLUCAO"_s, w, i))); },
         u"SELECT cdDevolucaoMotivo AS Chave, nmDevolucaoMotivo AS Marca FROM tbDevolucaoMotivo "
         u"WHERE cdDevolucaoMotivo > 1000"_s,
         true, true},
        {"motivos_segregacao",
         [](int w, int i) { return Motivo(TSegregadoMotivo(0, Marca(u"SEGREGADO"_s, w, i))); },
         u"SELECT cdSegregadoMotivo AS Chave, nmSegregadoMotivo AS Marca FROM tbSegregadoMotivo "
         u"WHERE cdSegregadoMotivo > 1000"_s,
         true, true},
        // Bar codes of product 1, thirteen digits that are no product's code.
        {"codigos_barras",
         [](int w, int i) {
             TProdutoEAN e;
             e.setCodigoProduto(1);
             e.setEAN(u"789%1"_s.arg(Ordem(w, i), 10, 10, QLatin1Char('0')));
             e.setPrincipal(false);
             e.setQuantidade(1);
             e.Salvar();
             return TSalvo{e.Codigo(), e.EAN()};
         },
         u"SELECT cdEAN AS Chave, nmEAN AS Marca FROM tbProdutoEAN"_s},
        {"lotes",
         [](int w, int i) {
             TLote l;
             l.setCodigoProduto(2);
             l.setLote(Marca(u"L"_s, w, i));
             l.setDataFabricacao(QDate(2024, 6, 1).startOfDay());
             l.setDataVencimento(QDate(2034, 6, 1).startOfDay());
             l.Salvar();
             return TSalvo{l.Codigo(), l.Lote()};
         },
         u"SELECT CdLote AS Chave, NmLote AS Marca FROM tbLote"_s},
        // The audit row of an exception names the product, not the exception.
        {"excecoes_erro",
         [](int w, int i) {
             TErroExcecao e;
             e.setDataInicial(QDate(2026, 3, 1).startOfDay());
             e.setDataFinal(QDate(2026, 3, 2).startOfDay());
             e.setMotivo(Marca(u"EXCECAO"_s, w, i));
             THistorico h = Historico();
             e.Salvar(1, h);
             return TSalvo{e.Codigo(), e.Motivo()};
         },
         u"SELECT cdErroExcecao AS Chave, Motivo AS Marca FROM tbErroExcecao"_s, true, false},
        // Error rows: one volume of its own for each save, so that none is a repeat.
        {"erros_conferencia",
         [](int w, int i) {
             const qint64 volume = PrimeiroVolumeComErro + Ordem(w, i);
             TSaidaVolumeErro::RegistrarErroConferencia(volume, 1, 2);
             return TSalvo{0, QString::number(volume)};
         },
         u"SELECT cdErroConferencia AS Chave, cdVolume AS Marca FROM tbSaidaVolumeErroConferencia"_s},
        {"erros_separacao",
         [](int w, int i) {
             const qint64 volume = PrimeiroVolumeComErro + Ordem(w, i);
             TSaidaVolumeErro::RegistrarErroSeparacao(volume, 1, 1);
             return TSalvo{0, QString::number(volume)};
         },
         u"SELECT cdErroSeparacao AS Chave, cdVolume AS Marca FROM tbSaidaVolumeErroSeparacao"_s},
        // Every workstation adds volumes to the same order: the volume's key over all volumes
        // and its number within the order are both "largest + 1".
        {"volumes",
         [](int, int) {
             const auto v = TSaidaVolume::CriarVolume(SaidaDosVolumes, 0);
             return TSalvo{v->Codigo(), QString::number(v->Numero())};
         },
         u"SELECT cdVolume AS Chave, nrVolume AS Marca FROM tbSaidaVolume WHERE cdSaida = 900"_s, false,
         false,
         u"SELECT COUNT(*) FROM (SELECT cdSaida, nrVolume FROM tbSaidaVolume GROUP BY cdSaida, nrVolume "
         u"HAVING COUNT(*) > 1) d"_s},
        // Extra volumes join the volumes' numbering: every workstation splits a volume of its
        // own of one order, from the check's shortfall or from the collector's cut.
        {"volumes_extras",
         [](int w, int i) {
             auto v = TSaidaVolume::PegarVolume(QString::number(PrimeiroVolumeExtra + Ordem(w, i)));
             THistorico h = Historico();
             const QString codigo = v->CriarVolumeExtra(h, 4);
             const auto novo = TSaidaVolume::PegarVolume(codigo);
             return TSalvo{novo->Codigo(), QString::number(novo->Numero())};
         },
         u"SELECT cdVolume AS Chave, nrVolume AS Marca FROM tbSaidaVolume WHERE cdSaida = 950"_s, true, true,
         u"SELECT COUNT(*) FROM (SELECT cdSaida, nrVolume FROM tbSaidaVolume GROUP BY cdSaida, nrVolume "
         u"HAVING COUNT(*) > 1) d"_s},
        {"volumes_extras_coletor",
         [](int w, int i) {
             auto v = TSaidaVolume::PegarVolume(QString::number(PrimeiroVolumeExtraColetor + Ordem(w, i)));
             THistorico h = Historico();
             const QString codigo = v->CriarVolumeExtraColetor(h);
             const auto novo = TSaidaVolume::PegarVolume(codigo);
             return TSalvo{novo->Codigo(), QString::number(novo->Numero())};
         },
         u"SELECT cdVolume AS Chave, nrVolume AS Marca FROM tbSaidaVolume WHERE cdSaida = 951"_s, false,
         false,
         u"SELECT COUNT(*) FROM (SELECT cdSaida, nrVolume FROM tbSaidaVolume GROUP BY cdSaida, nrVolume "
         u"HAVING COUNT(*) > 1) d"_s},
        // A load of route 4 with one order of its own in expedition.
        {"cargas",
         [](int w, int i) {
             const qint64 saida = PrimeiraSaidaDeCarga + Ordem(w, i);
             TCarga c;
             c.setDataInicial(QDate(2024, 3, 1).startOfDay());
             c.setDataFinal(QDate(2024, 3, 31).startOfDay());
             TDataPacket pedidos({{u"Ativo"_s, ftInteger}, {u"cdSaida"_s, ftLargeint}});
             pedidos.AppendRow({1, saida});
             THistorico h = Historico();
             c.Salvar(4, 1, 1, Direitos(u"cdSaidaTipo"_s, {1}), Direitos(u"cdEnderecoSetor"_s, {2}),
                      Direitos(u"cdCliente"_s, {15}), pedidos, h);
             return TSalvo{c.Codigo(), QString::number(saida)};
         },
         u"SELECT c.cdCarga AS Chave, s.cdSaida AS Marca FROM tbCarga c JOIN tbSaida s ON s.cdCarga = c.cdCarga"_s,
         true, true},
        // A replenishment order of product 1; its one line requests a number of units of its own.
        {"reposicoes",
         [](int w, int i) {
             TReposicao r;
             r.setCodigoTipo(1);
             TDataPacket itens({{u"cdProduto"_s, ftLargeint}, {u"qtReposicao"_s, ftInteger}});
             itens.AppendRow({1, Ordem(w, i) + 1});
             THistorico h = Historico();
             r.Salvar(itens, h);
             return TSalvo{r.Codigo(), QString::number(Ordem(w, i) + 1)};
         },
         u"SELECT r.cdReposicao AS Chave, p.qtSolicitada AS Marca FROM tbReposicao r "
         u"JOIN tbReposicaoProduto p ON p.cdReposicao = r.cdReposicao"_s,
         true, true},
        // A lot of the waiting area recorded on an order of its own (a recording without origin
        // address is always a new row), with a number of units of its own.
        {"lotes_reposicao",
         [](int w, int i) {
             TReposicao r;
             r.setCodigoTipo(1);
             TDataPacket itens({{u"cdProduto"_s, ftLargeint}, {u"qtReposicao"_s, ftInteger}});
             itens.AppendRow({1, 5000});
             THistorico h = Historico();
             r.Salvar(itens, h);
             r.InserirLote(
                 1, 0,
                 TQuery(TdmPrincipal::Principal(), u"SELECT cdEndereco FROM tbProduto WHERE cdProduto = 1"_s)
                     .Valor()
                     .toInt(),
                 11, Ordem(w, i) + 1, 1, h);
             const int chave = TQuery(TdmPrincipal::Principal(),
                                      u"SELECT cdReposicaoLote FROM tbReposicaoLote WHERE cdReposicao = :r"_s)
                                   .Valor({r.Codigo()})
                                   .toInt();
             return TSalvo{chave, QString::number(Ordem(w, i) + 1)};
         },
         u"SELECT cdReposicaoLote AS Chave, qtReposta AS Marca FROM tbReposicaoLote"_s},
        // A separation station writes no audit row; its number and name are its own.
        {"estacoes_separacao",
         [](int w, int i) {
             TEstacao e;
             e.setNumero(Marca(u"E"_s, w, i));
             e.setNome(Marca(u"ESTACAO"_s, w, i));
             e.Salvar();
             return TSalvo{e.Codigo(), e.Nome()};
         },
         u"SELECT cdEstacao AS Chave, nmEstacao AS Marca FROM tbEstacao"_s},
    };
    return entidades;
}

const TEntidade* Entidade(const QString& nome)
{
    for (const TEntidade& e : Entidades())
        if (QString::fromLatin1(e.Nome) == nome)
            return &e;
    return nullptr;
}

// In a worker of the plain allocation: holds the writer after it read its table until every
// workstation has read it too (a file per workstation and key in the program folder), so that
// all of them insert what they read before any other inserted.
void EsperarOsOutros(const QString& pasta, int rodada, int indice)
{
    const QString prefixo = u"lido-%1-"_s.arg(rodada);
    QFile marca(pasta + prefixo + QString::number(indice));
    if (!marca.open(QIODevice::WriteOnly))
        throw Exception(u"Não foi possível criar "_s + marca.fileName());
    marca.close();
    const QDir dir(pasta);
    const QDeadlineTimer prazo(30000);
    while (dir.entryList({prefixo + u'*'}, QDir::Files).size() < Estacoes && !prazo.hasExpired())
        QThread::msleep(2);
}

// Arguments: program folder, the entities separated by commas, plain allocation (1) or not
// (0), worker index. For each entity, released with the other workers, writes to standard
// output "chave<TAB>key<TAB>mark" for each save that returned and "falha<TAB>message" for each
// that raised. With the key protocol a save refused for a lock conflict or a database busy past
// its wait (the machine may be slow: sixteen workers and other tests at once) is saved again,
// as its user would: such a refusal keeps nothing (a row kept would show as a repeated mark).
const bool ChavesRegistrado = RegistrarTrabalho(u"chaves"_s, [](const QStringList& a) {
    const TPostoConectado posto(a.at(0));
    const bool simples = a.at(2) == u"1"_s;
    const int indice = a.at(3).toInt();
    int rodada = 0;
    if (simples)
        TFalhaInjetada::DefinirModoSimples(
            [&](const QString&) { EsperarOsOutros(a.at(0), rodada++, indice); });
    for (const QString& nome : a.at(1).split(u',')) {
        const TEntidade* entidade = Entidade(nome);
        if (!entidade)
            throw Exception(u"Entidade desconhecida: "_s + nome);
        AguardarLargada();
        for (int i = 0; i < Vezes; ++i) {
            try {
                TSalvo s;
                if (simples)
                    s = entidade->Salvar(indice, i);
                else
                    SalvarDeNovoEmConflito([&] { s = entidade->Salvar(indice, i); });
                std::cout << "chave\t" << s.Chave << '\t' << s.Marca.toStdString() << std::endl;
            } catch (const Exception& e) {
                std::cout << "falha\t" << e.Message().simplified().toStdString() << std::endl;
            }
        }
    }
    TFalhaInjetada::DefinirModoSimples({});
    return 0;
});

struct TRodada
{
    QList<TSalvo> Salvos;
    QStringList Falhas;
};

class BancoDeChaves : public BancoSaidas
{
protected:
    // What the workers wrote in one round; a worker that did not end normally fails the test.
    static TRodada Ler(const QList<QStringList>& linhas)
    {
        TRodada rodada;
        for (const QStringList& doTrabalhador : linhas) {
            for (const QString& linha : doTrabalhador) {
                const QStringList campos = linha.split(u'\t');
                if (campos.at(0) == u"chave"_s && campos.size() == 3)
                    rodada.Salvos.append({campos.at(1).toLongLong(), campos.at(2)});
                else if (campos.at(0) == u"falha"_s)
                    rodada.Falhas.append(linha);
            }
        }
        return rodada;
    }
    static void ConferirFim(TEstacoes& estacoes)
    {
        const auto fim = estacoes.Terminar();
        for (qsizetype w = 0; w < fim.size(); ++w) {
            EXPECT_EQ(fim[w].Codigo, 0) << "trabalhador " << w << ": " << fim[w].Erro.toStdString();
        }
    }
    // The last audit row, so that a round's checks see its own rows only.
    qint64 UltimoHistorico()
    {
        return TQuery(Conexao(), u"SELECT COALESCE(MAX(cdHistorico), 0) FROM tbHistorico"_s)
            .Valor()
            .toLongLong();
    }

    // Every returned save is in its table exactly once, under the key it was given, and no
    // two rows of the table share a key; the audit rows after desde are the saves' own.
    void ConferirTabela(const TEntidade& e, const QList<TSalvo>& salvos, qint64 desde)
    {
        TQuery q(Conexao(), e.Listagem);
        const TDataPacket linhas = q.Listar();
        QHash<QString, QList<qint64>> chavesDaMarca;
        QSet<qint64> chaves;
        for (int i = 0; i < linhas.RecordCount(); ++i) {
            const qint64 chave = linhas.Value(i, u"Chave"_s).toLongLong();
            EXPECT_FALSE(chaves.contains(chave)) << "chave repetida " << chave;
            chaves.insert(chave);
            chavesDaMarca[linhas.Value(i, u"Marca"_s).toString()].append(chave);
        }
        QSet<qint64> devolvidas;
        for (const TSalvo& s : salvos) {
            const QList<qint64> achadas = chavesDaMarca.value(s.Marca);
            EXPECT_EQ(achadas.size(), 1) << s.Marca.toStdString();
            if (s.Chave != 0) {
                EXPECT_FALSE(devolvidas.contains(s.Chave)) << "chave devolvida duas vezes " << s.Chave;
                devolvidas.insert(s.Chave);
                if (achadas.size() == 1) {
                    EXPECT_EQ(achadas.first(), s.Chave) << s.Marca.toStdString();
                }
            }
            if (e.AuditoriaPelaChave && s.Chave != 0) {
                EXPECT_EQ(TQuery(Conexao(), u"SELECT COUNT(*) FROM tbHistorico WHERE cdRegistro = :pChave "
                                            u"AND cdHistorico > :pDesde"_s)
                              .Valor({s.Chave, desde})
                              .toInt(),
                          1)
                    << s.Marca.toStdString();
            }
        }
        if (e.Auditoria) {
            EXPECT_EQ(TQuery(Conexao(), u"SELECT COUNT(*) FROM tbHistorico WHERE cdHistorico > :pDesde"_s)
                          .Valor({desde})
                          .toInt(),
                      salvos.size());
        }
        if (!e.Duplicados.isEmpty()) {
            EXPECT_EQ(TQuery(Conexao(), e.Duplicados).Valor().toInt(), 0);
        }
    }
};

class Chaves : public BancoDeChaves
{
};

// The same sixteen workers take the entities one after the other, each entity a round of its
// own, checked as soon as it ends.
TEST_F(Chaves, SixteenWorkstationsSavingAtOnceEachGetAKeyOfTheirOwn)
{
    Preparar(*S);
    QStringList nomes;
    for (const TEntidade& e : Entidades())
        nomes.append(QString::fromLatin1(e.Nome));
    TEstacoes estacoes(u"chaves"_s, Estacoes, {Pasta(), nomes.join(u','), u"0"_s}, 300000);
    for (const TEntidade& e : Entidades()) {
        SCOPED_TRACE(e.Nome);
        const qint64 desde = UltimoHistorico();
        const TRodada r = Ler(estacoes.Rodada());
        EXPECT_TRUE(r.Falhas.isEmpty()) << r.Falhas.join(u'\n').toStdString();
        EXPECT_EQ(r.Salvos.size(), Estacoes * Vezes);
        ConferirTabela(e, r.Salvos, desde);
    }
    ConferirFim(estacoes);
}

// Without the key protocol, writers that read the same largest key insert the same key: all
// but one of each round fail (the primary key refuses the others), so saves are lost. What
// was saved is still whole.
TEST_F(Chaves, PlainAllocationLosesSaves)
{
    const TEntidade* e = Entidade(u"transportadoras"_s);
    ASSERT_NE(e, nullptr);
    const qint64 desde = UltimoHistorico();
    TEstacoes estacoes(u"chaves"_s, Estacoes, {Pasta(), QString::fromLatin1(e->Nome), u"1"_s});
    const TRodada r = Ler(estacoes.Rodada());
    ConferirFim(estacoes);
    // One writer of each round wins; the others are refused at their insert.
    EXPECT_EQ(r.Salvos.size(), Vezes) << r.Falhas.join(u'\n').toStdString();
    EXPECT_EQ(r.Salvos.size() + r.Falhas.size(), Estacoes * Vezes);
    ConferirTabela(*e, r.Salvos, desde);
}

} // namespace
