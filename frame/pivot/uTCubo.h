// The pivot of the analysis windows, without widgets: fields bound to the columns of a row
// source, each in an area (column, row, data or filter); a date field may be shown as year,
// month and day levels. Build() sums every data field for every pair of row and column
// groups (each level's totals included); the table then lists the lines and columns that
// the expanded groups and the totals switched on show, and each cell's value: a sum, an
// average, a count, a percentage of its column's total, or a figure computed from the other
// data fields of the same cell (so a total cell computes its ratio from its own sums).
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class TFonteDados;

enum class TAreaCubo
{
    Coluna,
    Linha,
    Dados,
    Filtro
};

// The level of a date a field shows: the whole value, the year, the month or the day.
enum class TGrupoData
{
    Nenhum,
    Ano,
    Mes,
    Dia
};

enum class TResumoCubo
{
    Soma,
    Media,
    Contagem,
    Moeda,
    PercentualColuna,
    Personalizado
};

// The sums of one cell, read by a computed summary: the sum and the count of the values of
// each data field (by the pivot field's name) over the records of the cell.
class TSomasCelula
{
public:
    TSomasCelula(std::function<double(const QString&)> soma, std::function<qint64(const QString&)> contagem)
        : FSoma(std::move(soma)), FContagem(std::move(contagem))
    {
    }
    double Soma(const QString& campo) const { return FSoma(campo); }
    qint64 Contagem(const QString& campo) const { return FContagem(campo); }
    // a ÷ b of the two sums; null (an empty cell) when b is zero.
    QVariant Razao(const QString& a, const QString& b) const;

private:
    std::function<double(const QString&)> FSoma;
    std::function<qint64(const QString&)> FContagem;
};

struct TCampoCubo
{
    TCampoCubo() = default;
    TCampoCubo(QString nome, QString campo, QString titulo, TAreaCubo area,
               TGrupoData grupo = TGrupoData::Nenhum)
        : Nome(std::move(nome)), Campo(std::move(campo)), Titulo(std::move(titulo)), Area(area), Grupo(grupo)
    {
    }
    QString Nome;   // the field's own name (e.g. "fldAno")
    QString Campo;  // the source column it reads
    QString Titulo; // caption ("Ano", "Notas"...)
    TAreaCubo Area = TAreaCubo::Filtro;
    TGrupoData Grupo = TGrupoData::Nenhum;
    TResumoCubo Resumo = TResumoCubo::Soma;
    // Display format of the values: "###,###,###,###0", "0.00%", "%.2d:%.2d:%.2d" (seconds
    // shown as hh:mm:ss), "dd/mm/yy"...
    QString Formato;
    // A data field the user cannot drag out of the data area.
    bool FixoEmDados = false;
    bool Visivel = true;
    // In the filter area (or any area): only records whose value (as displayed) is among
    // these pass; empty = every record.
    QStringList ValoresFiltro;
    // Resumo == Personalizado: the value of a cell from the sums of the same cell.
    std::function<QVariant(const TSomasCelula&)> Calculo;
};

// Background of one data field's cells by its value: at or above Meta lime, at or above
// Aceitavel yellow, else red.
struct TSemaforoCubo
{
    QString Campo;
    double Meta = 0;
    double Aceitavel = 0;

    QColor Cor(const QVariant& valor) const;
};

enum class TTipoLinhaCubo
{
    Item,
    Total,
    TotalGeral
};

struct TLinhaCubo
{
    TTipoLinhaCubo Tipo = TTipoLinhaCubo::Item;
    int No = 0;              // node of the row tree
    int Nivel = 0;           // depth of the node (1 = first row level)
    QStringList Rotulos;     // the labels of the node's path, one per level
    bool Expansivel = false; // a group with levels under it
    bool Expandido = false;
};

struct TColunaCubo
{
    TTipoLinhaCubo Tipo = TTipoLinhaCubo::Item;
    int No = 0;
    QStringList Rotulos;
    int Dado = 0; // index into CamposDados()
};

class TCubo
{
public:
    TCubo() = default;

    // Fields in the order they were added; their area index is their order within it.
    TCampoCubo& AdicionarCampo(const TCampoCubo& campo);
    TCampoCubo* Campo(const QString& nome);
    const QList<TCampoCubo>& Campos() const { return FCampos; }
    // Moves a field to an area at a position (-1: the end); a field fixed to the data area
    // stays there. Returns whether it moved.
    bool MoverCampo(const QString& nome, TAreaCubo area, int posicao = -1);
    // The visible fields of an area, in order.
    QList<const TCampoCubo*> CamposDaArea(TAreaCubo area) const;
    QList<const TCampoCubo*> CamposDados() const { return CamposDaArea(TAreaCubo::Dados); }
    // The values a field shows over the source (for choosing filter values), sorted.
    QStringList ValoresDoCampo(const QString& nome) const;

    void DefinirFonte(const TFonteDados* fonte) { FFonte = fonte; }
    const TFonteDados* Fonte() const { return FFonte; }

    // Totals: row totals and row grand totals on; column ones off by default.
    bool TotaisLinha = true;
    bool TotalGeralLinha = true;
    bool TotaisColuna = false;
    bool TotalGeralColuna = false;

    std::optional<TSemaforoCubo> Semaforo;

    // Reads the source again (after a search or a field moved between areas).
    void Construir();
    bool Vazio() const { return FRegistros == 0; }
    int Registros() const { return FRegistros; }

    // The table as the expanded groups show it.
    const QList<TLinhaCubo>& Linhas() const { return FLinhas; }
    const QList<TColunaCubo>& Colunas() const { return FColunas; }
    // Titles of the row-header columns (one per row level).
    QStringList TitulosLinhas() const;
    QString TituloColuna(int coluna) const;
    QVariant Valor(int linha, int coluna) const;
    QString Texto(int linha, int coluna) const;
    // The traffic-light colour of a cell; invalid when the cell's field has none.
    QColor CorFundo(int linha, int coluna) const;

    // The value of a data field for a row node and a column node (0 = the grand totals).
    QVariant ValorNo(int noLinha, int noColuna, int dado) const;
    // Nodes by path of displayed labels; -1 when absent.
    int NoLinha(const QStringList& rotulos) const;
    int NoColuna(const QStringList& rotulos) const;

    // Expanding and collapsing the group of rows (columns) of that path of labels.
    void ExpandirLinha(const QStringList& rotulos, bool expandido);
    void ExpandirColuna(const QStringList& rotulos, bool expandido);
    bool LinhaExpandida(const QStringList& rotulos) const;
    void ExpandirTudo(bool expandido);

    // Formats a value as a field's display format gives.
    static QString Formatar(const QVariant& valor, const QString& formato);

private:
    struct TChave
    {
        bool Numero = false;
        double N = 0;
        QString T;
        bool operator<(const TChave& o) const
        {
            if (Numero != o.Numero)
                return Numero; // numbers first
            return Numero ? N < o.N : T < o.T;
        }
    };
    struct TNo
    {
        int Pai = -1;
        int Nivel = 0;
        QString Texto;
        std::map<TChave, int> Filhos;
        bool Expandido = true;
    };
    struct TArvore
    {
        std::vector<TNo> Nos;
        void Limpar()
        {
            Nos.clear();
            Nos.emplace_back();
        }
        int Filho(int pai, const TChave& chave, const QString& texto);
        QStringList Caminho(int no) const;
        int Procurar(const QStringList& rotulos) const;
    };
    struct TAcumulado
    {
        std::vector<double> Somas;
        std::vector<qint64> Contagens;
    };

    // The key and the text of a field's value in a source row.
    std::pair<TChave, QString> ChaveDe(const TCampoCubo& campo, int linhaFonte, int coluna) const;
    const TAcumulado* Acumulado(int noLinha, int noColuna) const;
    void Montar();
    void MontarLinhas(int no, int niveis);
    void MontarColunas(int no, int niveis);

    QList<TCampoCubo> FCampos;
    const TFonteDados* FFonte = nullptr;
    int FRegistros = 0;
    TArvore FArvoreLinhas;
    TArvore FArvoreColunas;
    QList<int> FDadosAcumulados; // every data field (index into FCampos), hidden ones too
    QHash<quint64, int> FIndice;
    std::vector<TAcumulado> FAcumulados;
    QList<TLinhaCubo> FLinhas;
    QList<TColunaCubo> FColunas;
    QList<QPair<int, TTipoLinhaCubo>> FColunasNos;
    QList<int> FIndicesDados; // visible data fields (index into FCampos)
    QList<int> FIndicesLinha;
    QList<int> FIndicesColuna;
    int FNiveisLinha = 0;
    int FNiveisColuna = 0;
    // Expansion kept by path across rebuilds.
    QSet<QString> FRecolhidosLinha;
    QSet<QString> FRecolhidosColuna;
};
