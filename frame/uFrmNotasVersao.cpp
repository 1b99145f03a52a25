/*
 * Holds the release notes in the program itself and shows one version at a time. The constructor
 * passes the entries to Adicionar, which stores each in three lists and adds the version to the
 * drop-down. The drop-down's index is then the key to all three lists, so their order must stay
 * equal to that of the items.
 */
#include "frame/uFrmNotasVersao.h"
#include "ui_uFrmNotasVersao.h"

using namespace Qt::StringLiterals;

TFrmNotasVersao::TFrmNotasVersao(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FrmNotasVersao>())
{
    // Creates CbVersao, which Adicionar needs, so it comes before the first entry.
    ui->setupUi(this);

    Adicionar(u"3.0.29.11"_s, u"20/04/2021"_s,
              u"Nova análise de ocupação do picking: acompanha a movimentação dos endereços de picking "
              u"e aponta os que ficaram sem movimento durante um período pré-definido, para que os "
              u"produtos possam ser desvinculados do picking.\n\n"
              u"Script: cria a função 86 \"Endereçamento - Desvincular Picking\" e a concede ao perfil 1."_s);
    Adicionar(u"3.0.29.10"_s, u"23/03/2021"_s,
              u"Nova análise de movimentação de entrada e saída mês a mês, com os dados logísticos dos "
              u"produtos.\n\n"
              u"Cadastro de endereços: os alertas ao bloquear e ao excluir endereços ficaram mais claros, "
              u"e passam a ser selecionados somente os endereços sem as principais restrições."_s);
    Adicionar(u"3.0.29.9"_s, u"26/01/2021"_s,
              u"Novo relatório com a lista de EAN dos produtos (até seis EAN por produto).\n\n"
              u"Novo relatório com os dados logísticos dos produtos.\n\n"
              u"Novo resumo da movimentação de saída por período."_s);
    Adicionar(u"3.0.29.8"_s, u"11/01/2021"_s,
              u"As tabelas de reserva, de histórico de reservas e de histórico de auditoria passaram a "
              u"ter chaves de identidade.\n\n"
              u"Rotas: corrigido o cadastro de novas rotas e a manutenção dos seus clientes.\n\n"
              u"Produtos: não é mais possível salvar um produto com endereço bloqueado."_s);
    // The text about the script is information for the reader; nothing is run from here.
    Adicionar(u"3.0.29.7"_s, u"13/11/2020"_s,
              u"Nova opção para ocultar o código do produto na etiqueta de caixa fechada.\n\n"
              u"Script: cria os parâmetros EtqInibeCdProduto, EntForcarRegChegadaCarga, "
              u"EntGerarRegCargaAutomatico e SNGPC_Confronta_Quantidade_Lote_Venda, todos com valor 0; "
              u"cria as funções 84 \"Registrar Chegada de Carga\" e 85 "
              u"\"SNGPC_alterar_sugestao_lotes_SNGPC_Xml\" e as concede ao perfil 1; e acrescenta à "
              u"tabela TbEnderecoSetor a coluna ControlSNGPC (bit, padrão 0)."_s);
    Adicionar(u"3.0.29.6"_s, u"14/07/2020"_s,
              u"Relatório de estoque por produto: corrigido o arquivo de planilha exportado, que não "
              u"abria."_s);
    // Index 6 of the ten entries, counting from 0 at the top.
    Adicionar(u"3.0.29.5"_s, u"11/05/2020"_s, u"O volume do caminhão passa a aceitar valores fracionados."_s);
    Adicionar(u"3.0.29.4"_s, u"25/03/2020"_s,
              u"Estoque geral por produto: o estoque reservado deixou de ser somado ao estoque da "
              u"expedição."_s);
    Adicionar(u"3.0.29.3"_s, u"15/03/2020"_s,
              u"Os relatórios de status das saídas e de status dos volumes ficaram mais rápidos e "
              u"mostram, por pedido, o volume, a quantidade de volumes e o peso.\n\n"
              u"O menu de estoques passa a incluir as reservas.\n\n"
              u"O campo EAN aceita somente dígitos.\n\n"
              u"O relatório de saídas por produto mostra as quantidades solicitada e atendida.\n\n"
              u"Novos parâmetros para a capacidade de separação do coletor (meta e aceitável)."_s);
    Adicionar(u"3.0.29.2"_s, u"17/12/2019"_s,
              u"A placa do caminhão passa a aceitar o padrão das placas do Mercosul."_s);

    // Connected after the entries are in, so adding them does not call CbVersaoChange.
    connect(ui->CbVersao, &QComboBox::currentIndexChanged, this, &TFrmNotasVersao::CbVersaoChange);
    ui->CbVersao->setCurrentIndex(0);
    // Qt makes the first item added to an empty drop-down current by itself. Setting index 0 again
    // then emits no signal, so the direct call fills the date and the notes.
    CbVersaoChange(0);
}

TFrmNotasVersao::~TFrmNotasVersao() = default;

void TFrmNotasVersao::Adicionar(const QString& versao, const QString& dtLiberacao, const QString& notas)
{
    // One append to each list per version; skipping one would shift the dates or notes of the
    // later versions. The date is kept as text and is not parsed.
    FVersao.append(versao);
    FDtLiberacao.append(dtLiberacao);
    FNotas.append(notas);
    ui->CbVersao->addItem(versao);
}

void TFrmNotasVersao::CbVersaoChange(int indice)
{
    // A drop-down with nothing selected reports -1; with ten versions the valid indexes are 0 to
    // 9.
    if (indice < 0 || indice >= FVersao.size())
        return;
    ui->EdtDtLiberacao->setText(FDtLiberacao.at(indice));
    // Shown as plain text: quotes appear as written, and "\n\n" leaves a blank line between
    // paragraphs.
    ui->MmNotas->setPlainText(FNotas.at(indice));
}
