/*
 * Holds the texts of four numbered message tables as constexpr arrays, with a lookup that can run
 * at compile time. Of picks a table by kind, and Find searches it by halves. The static_assert
 * keeps that search valid by proving each array strictly ascending. MessageNumber ties a number to
 * one kind and runs Find while it is being built, so a number missing from that table fails the
 * build. NumberedMessage keeps the kind in a field so one host type can carry any of the four.
 * Both types look the text up again whenever Text is called.
 */
#pragma once

#include <algorithm>
#include <span>

// The four numbered message tables of the program, compiled in and open to the compiler, so that
// every number a call names is checked, where it is written, against the table of its kind.

// The table a message belongs to; it decides the icon of the box.
enum class MessageKind
{
    Information,
    Question,
    // The warning table also holds 20300, so a table is not defined by the leading digit of its
    // numbers.
    Warning,
    Error,
};

namespace MessageTables {

// A number and its printf pattern. Each array of these must be sorted by number, which the
// static_assert below checks.
struct Entry
{
    // Strictly rising within each table, so no table repeats a number.
    int number;
    // Points at a string literal, which has static storage, so the pointers Find returns stay
    // valid for the whole run.
    const char* text;
};

// One message a line, as they are looked up; never reflow the texts.
// clang-format off
inline constexpr Entry kInformationMessages[] = {
    {10200, "CSVﾌｧｲﾙの作成が完了しました"},
    {10201, "指定した文字列は見つかりませんでした"},
    {10700, "写真出力を完了しました"},
    {10701, "写真出力を中断しました"},
    {11200, "ｴﾗｰはありませんでした"},
    {11201, "Webﾌｧｲﾙの作成を完了しました"},
    {11202, "作成するﾃﾞｰﾀがなかったので空のWebﾌｧｲﾙになります"},
};

// Ascending like the others. 20300 is absent here because it sits in the warning table.
inline constexpr Entry kQuestionMessages[] = {
    {20000, "現在、複数のｳｨﾝﾄﾞｳを開いていますが\n全て閉じますか"},
    {20200, "ﾊﾞｯｸｱｯﾌﾟを実行する前に変更点を保存します"},
    {20201, "修正した内容を保存しますか\n(この操作は元に戻せません)"},
    {20202, "選択した行を削除します"},
    {20203, "表示中の全行を削除します"},
    {20204, "最後まで検索しましたが指定した文字列は見つかりませんでした\n先頭から検索しますか"},
    {20205, "空白行を削除しますか"},
    {20206, "写真を保存することが出来ませんでした\n\n保存を中止しますか\n\n原因:%s"},
    {20207, "写真保存用ﾌｫﾙﾀが既に存在します\n上書きしてもよろしいですか\nﾌｫﾙﾀﾞ名 : %s\n"},
    {20208, "Web保存用ﾌｫﾙﾀが既に存在します\n上書きしてもよろしいですか\nﾌｫﾙﾀﾞ名 : %s\n"},
    {20209, "ｻﾝﾌﾟﾙﾃﾞｰﾀを保存しようとしています\n\nこのﾘｽﾄはｱﾝｲﾝｽﾄｰﾙまたはﾊﾞｰｼﾞｮﾝｱｯﾌﾟ時に削除されます\n消えたら困る写真などが含まれる場合は新しいﾘｽﾄを作って保存して下さい"},
    {20400, "ﾌｧｲﾙ[%s.zbk]は既に存在します\n\n上書きして構いませんか"},
    {20401, "ﾌｫﾙﾀﾞ[%s]は既に存在します\n\n上書きして構いませんか"},
    {20500, "ﾊﾞｯｸｱｯﾌﾟ中にｴﾗｰが発生しました。処理を中止しますか\n\nﾌｧｲﾙ名 : %s\nｴﾗｰ内容 : %s"},
    {20501, "ﾄﾞﾗｲﾌﾞ %s に %d 番目のﾃﾞｨｽｸを挿入してください"},
    {20502, "ﾃﾞｨｽｸがいっぱいです\n\nﾄﾞﾗｲﾌﾞ %s に %d 番目のﾃﾞｨｽｸを挿入してください"},
    {20503, "ﾘｽﾄﾌｧｲﾙに、ﾊﾞｯｸｱｯﾌﾟ先として次のﾌｫﾙﾀﾞが書かれています\nこのﾌｫﾙﾀﾞはﾘｽﾄと一緒に届いた設定で、ここで選ばれたものではありません\n\nﾌｫﾙﾀﾞ名 : %s\n\nこのﾌｫﾙﾀﾞにﾊﾞｯｸｱｯﾌﾟしますか\n[いいえ]...このﾌｫﾙﾀﾞには何もしません"},
    {20600, "ﾌｧｲﾙ[%s]は既に存在します\n\n上書きして構いませんか"},
    {20700, "出力に失敗しました処理を続けますか\n\nｺﾋﾟｰ元ﾌｧｲﾙ : %s\nｺﾋﾟｰ先ﾌｧｲﾙ : %s\n\n%s"},
    {20800, "変更点を保存しますか"},
    {20900, "読み込みを続けますか"},
    {21100, "選択された写真ﾌｧｲﾙを削除します"},
    {21200, "次の４種類の基本ﾌｧｲﾙを初期値で上書きすると手動で設定した書式が消えてしまいます。\n\n　　・index.htm\n　　・list.htm\n　　・construct.htm\n　　・page.htm\n\n上書きしても構いませんか\n\n　　[はい]...全て上書きします\n　　[いいえ]...上書きしません(設定を残します)\n　　[ｷｬﾝｾﾙ]...処理を中止します"},
    {21201, "[%s]ﾌｫﾙﾀﾞは存在しません\n\n新規作成しますか"},
    {21202, "Webﾌｧｲﾙへの書込が失敗しました、無視して続けますか\n\nﾌｧｲﾙ名 : %s\n%s"},
    {21203, "ｴﾗｰが見付かりました\n\n一覧表示しますか"},
    {21204, "変更された出力先のﾌｫﾙﾀﾞが新規ﾌｫﾙﾀﾞまたは空です\n\n元のﾌｫﾙﾀﾞの内容を全てｺﾋﾟｰしますか"},
    {21205, "ﾘｽﾄﾌｧｲﾙに、Webﾌｧｲﾙの出力先として次のﾌｫﾙﾀﾞが書かれています\nこのﾌｫﾙﾀﾞはﾘｽﾄと一緒に届いた設定で、ここで選ばれたものではありません\n\nﾌｫﾙﾀﾞ名 : %s\n\nこのﾌｫﾙﾀﾞにWebﾌｧｲﾙを作成しますか\n[いいえ]...このﾌｫﾙﾀﾞには何もしません"},
    {21206, "出力先に、このﾘｽﾄのWebﾌｧｲﾙ作成で作ったものではないﾌｧｲﾙがあります\n\nﾌｧｲﾙ名 : %s%s\n\n上書きして構いませんか\n[いいえ]...何も書き換えずに作成をやめます"},
    {21300, "変更点を有効にしますか"},
    {21301, "写真変換が途中で終わっています、続きを始めますか"},
    {21302, "既存の写真ｻｲｽﾞを変更しますか\n写真ｻｲｽﾞの変換には時間がかかります。\nまた、写真ﾃﾞｰﾀを元に戻すことは出来ません\n\n[はい]...既存の写真を変更します\n[いいえ]...既存の写真は変更しません\n[ｷｬﾝｾﾙ]...処理を中断します"},
    {21303, "写真変換を中止しますか"},
    {21304, "ﾀｲﾌﾟを変更する項目に、新しいﾀｲﾌﾟでは読めない値があります\nそれらのｾﾙは空になります\n\n%s\nﾀｲﾌﾟを変更しますか"},
    {21500, "CSVﾌｧｲﾙ[%s]にはShift_JISで表せない文字(■)があります（%s）\n\n%d行目 : %s\n\nそれらの文字は'?'に置き換わります\n\nｲﾝﾎﾟｰﾄを続けますか"},
};

// Begins with 20300, which is below every number from 30000 on, so the ascending order the lookup
// needs still holds.
inline constexpr Entry kWarningMessages[] = {
    {20300, "印刷するﾃﾞｰﾀがありません"},
    {30000, "[%s]は既に起動しています"},
    {30001, "[%s]を開くことができませんでした\n\n原因\n%s"},
    {30200, "写真を保存する事が出来ませんでした\n\n%s"},
    {30201, "写真(標準)を保存することが出来ませんでした"},
    {30202, "写真(ｻﾑﾈｰﾙ)を保存することが出来ませんでした"},
    {30203, "新しい写真を追加する事ができません"},
    {30204, "このリストは読込専用です。写真を追加することは出来ません"},
    {30205, "このリストは読込専用です。変更内容を保存することは出来ません"},
    {30206, "挿入する写真を指定して下さい"},
    {30207, "写真の参照は同一リスト内でしか作成できません"},
    {30208, "既存の写真保存用ﾌｫﾙﾀﾞを削除できませんでした\nﾌｫﾙﾀﾞ名 : %s\n"},
    {30209, "写真保存用ﾌｫﾙﾀﾞを作成できませんでした\nﾌｫﾙﾀﾞ名 : %s\n"},
    {30210, "写真ﾌｧｲﾙの新規保存に失敗しました"},
    {30211, "既存のWeb保存用ﾌｫﾙﾀﾞを削除できませんでした\nﾌｫﾙﾀﾞ名 : %s\n"},
    {30212, "Web保存用ﾌｫﾙﾀﾞを作成できませんでした\nﾌｫﾙﾀﾞ名 : %s\n"},
    {30213, "Webﾌｧｲﾙの新規保存に失敗しました"},
    {30214, "Web作成する場合は一旦保存して下さい"},
    {30215, "行が多すぎて保存できません"},
    {30216, "指定したﾘｽﾄは誰かが使っています\n読み取り専用で開きますか"},
    {30217, "ﾘｽﾄﾌｧｲﾙ[%s]に誤りがあったため次の点を修復しました\n\n%s"},
    {30218, "ﾘｽﾄﾌｧｲﾙ[%s]は新しいﾊﾞｰｼﾞｮﾝ(ver=%d)で保存されています\nこのﾊﾞｰｼﾞｮﾝ(ver=%d)が読めない設定を上書きで失わないよう、読み取り専用で開きます"},
    {30219, "ﾘｽﾄﾌｧｲﾙ[%s]は%d行目の後で途切れています\n途切れたﾌｧｲﾙで上書きしないよう、読み取り専用で開きます"},
    {30220, "ﾘｽﾄを保存できませんでした\n\nﾌｫﾙﾀﾞ名 : %s\n原因 : %s\n\nﾘｽﾄのﾌｫﾙﾀﾞのあるﾈｯﾄﾜｰｸやﾃﾞｨｽｸがつながっているか確かめて下さい"},
    {30221, "ﾘｽﾄのﾌｫﾙﾀﾞに書き込めないため、読み取り専用で開きます\n\nﾌｫﾙﾀﾞ名 : %s\n原因 : %s"},
    {30222, "ﾘｽﾄのﾌｫﾙﾀﾞの中に、ほかの場所を指すﾘﾝｸ(ｼﾝﾎﾞﾘｯｸﾘﾝｸ)がありました\nﾘﾝｸはたどらず、その先のﾌｧｲﾙやﾌｫﾙﾀﾞには書き込みも読み込みもしていません\n\nﾘﾝｸ : %s"},
    {30223, "指定したﾘｽﾄは誰かが使っているため、上書きして保存することは出来ません\n別の名前を指定して下さい\n\nﾌｧｲﾙ名 : %s"},
    {30400, "ﾃﾝﾌﾟﾚｰﾄを指定して下さい"},
    {30401, "ｺﾋﾟｰ元ﾘｽﾄﾌｧｲﾙを指定して下さい"},
    {30402, "指定したｺﾋﾟｰ元ﾘｽﾄﾌｧｲﾙが見つかりません"},
    {30403, "ﾃﾝﾌﾟﾚｰﾄﾌｧｲﾙを読み込めませんでした\n作業は続けられますが、詳細設定は全て手入力する必要があります\n\n読み込めなかったﾃﾝﾌﾟﾚｰﾄ\n%s(%s)"},
    {30404, "ｺﾋﾟｰ元ﾘｽﾄﾌｧｲﾙを読み込めませんでした\n作業は続けられますが、詳細設定は全て手入力する必要があります\n\n読み込めなかったﾘｽﾄﾌｧｲﾙ\n%s"},
    {30405, "ﾘｽﾄﾌｫﾙﾀﾞ名を指定して下さい"},
    {30406, "ﾘｽﾄﾌｧｲﾙ名を指定して下さい"},
    {30407, "写真ｻﾌﾞﾌｫﾙﾀﾞ名を指定して下さい"},
    {30408, "指定したﾘｽﾄﾌｫﾙﾀﾞが見付かりません"},
    {30409, "ﾌｫﾙﾀﾞ[%s]が作成できません"},
    {30410, "ｺﾋﾟｰ元ﾘｽﾄﾌｧｲﾙが開けません"},
    {30411, "ｺﾋﾟｰ元写真ﾌｫﾙﾀﾞが見つかりません"},
    {30500, "ﾌｫﾙﾀﾞの指定方法が正しくありません"},
    {30501, "ﾊﾞｯｸｱｯﾌﾟ先のﾌｫﾙﾀﾞが作成出来ません\n\nﾌｫﾙﾀﾞ名 : %s\n原因 : %s"},
    {30502, "ﾘｽﾄのﾌｫﾙﾀﾞの中にはﾊﾞｯｸｱｯﾌﾟできません\n別のﾌｫﾙﾀﾞを指定して下さい\n\nﾌｫﾙﾀﾞ名 : %s"},
    {30503, "ﾊﾞｯｸｱｯﾌﾟの途中で、ほかの場所を指すﾘﾝｸ(ｼﾝﾎﾞﾘｯｸﾘﾝｸ)がありました\nﾘﾝｸはたどらず、その先のﾌｧｲﾙには書き込みも読み込みもしていません\nﾘﾝｸのところのﾌｧｲﾙはﾊﾞｯｸｱｯﾌﾟしていません\n\nﾘﾝｸ : %s"},
    {30600, "ﾌｫﾙﾀﾞを指定して下さい"},
    {30601, "検索するｷｰﾜｰﾄﾞを指定して下さい"},
    {30700, "出力先を指定して下さい"},
    {30701, "ｺﾋﾟｰする写真がありません"},
    {30702, "出力する写真を指定してください"},
    {30900, "選択範囲がありません"},
    {30901, "選択範囲が複数あってはいけません"},
    {30902, "貼り付けるﾃﾞｰﾀがありません"},
    {30903, "項目に合わない値があったため、%d 個のｾﾙには貼り付けずに元の値を残しました\n\n最初のｾﾙ : [%s] の %d 行目\n%s"},
    {30904, "貼り付け先に入りきらなかったため、貼り付けるﾃﾞｰﾀの%sは貼り付けませんでした"},
    {30905, "貼り付け先に入りきらなかったため、貼り付けるﾃﾞｰﾀの%sは貼り付けませんでした\n\nまた、項目に合わない値があったため、%d 個のｾﾙには貼り付けずに元の値を残しました\n\n最初のｾﾙ : [%s] の %d 行目\n%s"},
    {31000, "写真(原画)を保存することが出来ませんでした"},
    {31001, "写真(標準)を保存することが出来ませんでした"},
    {31002, "写真(ｻﾑﾈｰﾙ)を保存することが出来ませんでした"},
    {31004, "図形ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存することが出来ませんでした\n\n作業ﾌｧｲﾙ名 : %s\n原因 : %s"},
    {31005, "ﾋﾞｯﾄﾏｯﾌﾟﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存することが出来ませんでした\n\n原因 : %s"},
    {31006, "図形ﾃﾞｰﾀをｸﾘｯﾌﾟﾎﾞｰﾄﾞから読み込むことが出来ませんでした\n\n作業ﾌｧｲﾙ名 : %s\n原因 : %s"},
    {31007, "Undoﾌｧｲﾙを作成できません\n\nUndoﾌｧｲﾙ名 : %s\n原因 : %s"},
    {31008, "この写真の行は削除されています。変更内容を保存することは出来ません\n\n変更を残さずに閉じる場合は、保存しないで閉じて下さい"},
    {31200, "[%s]が見付かりません"},
    {31201, "出力先が指定されていません"},
    {31202, "一覧のﾌｧｲﾙ名が指定されていません"},
    {31203, "１度に表示する行数は０～１００の範囲です"},
    {31204, "[写真%04d]は作成できませんでした\n\n%s"},
    {31205, "[%s]が読み込めません"},
    {31206, "[%s]が作成できません"},
    {31207, "商品ﾘｽﾄ挿入位置[__ProductList__]ｷｰﾜｰﾄﾞが見つかりません"},
    {31208, "[%s]が作成できません"},
    {31209, "[写真%04d]は作成できませんでした\n\n%s"},
    {31210, "ﾁｪｯｸする内容が指定されていません"},
    {31211, "一覧ﾌｧｲﾙ名がﾍﾞｰｽﾌｧｲﾙと重複しています"},
    {31212, "全項目ﾌｧｲﾙ名がﾍﾞｰｽﾌｧｲﾙまたは一覧ﾌｧｲﾙ名と重複しています"},
    {31213, "ﾌｧｲﾙ名と拡張子には半角英数字だけが使えます\n\n[%s]"},
    {31214, "ﾘｽﾄのﾌｫﾙﾀﾞや写真ﾌｫﾙﾀﾞには出力できません\n別のﾌｫﾙﾀﾞを指定して下さい\n\nﾌｫﾙﾀﾞ名 : %s"},
    {31215, "出力先は「/」で始まるﾌｫﾙﾀﾞの完全なﾊﾟｽで、「.」や「..」を含まずに指定して下さい\n\nﾌｫﾙﾀﾞ名 : %s"},
    {31216, "Webﾌｧｲﾙの作成中に、ほかの場所を指すﾘﾝｸ(ｼﾝﾎﾞﾘｯｸﾘﾝｸ)がありました\nﾘﾝｸはたどらず、その先のﾌｧｲﾙには書き込みも読み込みもしていません\nﾘﾝｸを通るﾌｧｲﾙは作成していません\n\nﾘﾝｸ : %s"},
    {31217, "出力先のﾌｫﾙﾀﾞへはﾘﾝｸ(ｼﾝﾎﾞﾘｯｸﾘﾝｸ)を通って行くため、Webﾌｧｲﾙは作成しません\nﾘﾝｸはﾘｽﾄのﾌｫﾙﾀﾞの外を指しているおそれがあります\n\nﾌｫﾙﾀﾞ名 : %s\nﾘﾝｸ : %s"},
    {31218, "ﾌｧｲﾙ名と拡張子が長すぎるため、作成するﾌｧｲﾙの名前がﾌｧｲﾙｼｽﾃﾑで使えません\n短くして下さい\n\n[%s]"},
    {31300, "写真変換が途中で終わりました\n\nｴﾗｰ等で中断してしまった場合はお使いのPCを再起動して\nもう一度「ﾘｽﾄ情報設定」を実行してください。"},
    {31301, "%d 番目の項目の名称が入力されていません"},
    {31302, "%d 番目の項目の名称に'%s'が使われています"},
    {31500, "ｲﾝﾎﾟｰﾄするﾌｧｲﾙを指定してください"},
    {31501, "指定したﾌｧｲﾙを読み込めませんでした\n\nCSVﾌｧｲﾙ名 : %s\n\n%s"},
    {31502, "写真ﾌｧｲﾙが読み込めませんでした\n\n写真ﾌｧｲﾙ名 : %s\n\nｲﾝﾎﾟｰﾄを続けますか？\n[はい] ... このまま続けます\n[いいえ] ... 中断します"},
    {31503, "ﾘｽﾄに入りきらなかったため、CSVﾌｧｲﾙの%sは取り込みませんでした"},
    {31600, "指定したWebﾌｧｲﾙが開けません\n\nﾌｧｲﾙ名 : %s\n原因\n%s"},
    {31700, "フォルダを指定して下さい"},
};

// Ascending from 40000. Find and the static_assert treat it like the other three tables.
inline constexpr Entry kErrorMessages[] = {
    {40000, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞにZantoby2用のﾌｫｰﾏｯﾄを追加できませんでした\n\n%s"},
    {40200, "これ以上新しい商品ﾃﾞｰﾀを追加する事は出来ません"},
    {40201, "これ以上新しい写真を追加する事は出来ません"},
    {40202, "JPEGﾌｧｲﾙを指定して下さい"},
    {40203, "指定した写真が読み込めません"},
    {40204, "作業用の写真ﾌｫﾙﾀﾞを作成できません"},
    {40205, "指定したﾌｧｲﾙ[%s]を開くことが出来ません"},
    {40206, "保存するﾌｧｲﾙを開くことが出来ません"},
    {40207, "選択範囲が無効または複数あります、有効な範囲を１つだけ指定してください"},
    {40208, "指定した写真は大きすぎて読み込めません"},
    {40209, "保存するﾌｧｲﾙを開くことが出来ません\n\nﾌｧｲﾙ名 : %s\n\n原因:%s"},
    {40210, "ﾌｧｲﾙを保存することが出来ませんでした\n\nﾌｧｲﾙ名 : %s\n\n原因:%s"},
    {40211, "ﾌｧｲﾙ[%s]はﾘｽﾄﾌｧｲﾙではないため開くことが出来ません"},
    {40700, "写真出力中にｴﾗｰが発生しました\n\n%s"},
    {41000, "呼出元のﾘｽﾄﾌｧｲﾙを特定できません"},
    {41001, "写真ﾌｧｲﾙが見付かりません"},
    {41002, "写真ﾌｧｲﾙを読み込めません\n\n%s"},
    {41003, "図形ﾌｧｲﾙが保存できません\n\n%s"},
    {41200, "ﾘｽﾄﾌｧｲﾙが開けません\n\nﾌｧｲﾙ名 : %s"},
    {41201, "ﾍﾞｰｽﾌｧｲﾙが開けません\n\nﾌｧｲﾙ名 : %s\n%s"},
    {41202, "ﾀｸﾞ変換中にｴﾗｰが発生しました\n\n%s"},
    {41300, "写真[%04d.jpg]が読み込めません"},
    {41301, "写真(標準)を保存することが出来ませんでした"},
    {41302, "写真(ｻﾑﾈｰﾙ)を保存することが出来ませんでした"},
};
// clang-format on

constexpr std::span<const Entry> Of(MessageKind kind)
{
    // std::span takes its length from the array, so callers of Of need no separate count.
    switch (kind) {
    case MessageKind::Question:
        return kQuestionMessages;
    case MessageKind::Warning:
        return kWarningMessages;
    case MessageKind::Error:
        return kErrorMessages;
    // Information breaks out instead of returning, so both it and any value outside the four
    // enumerators reach the return below and get the information table.
    case MessageKind::Information:
        break;
    }
    return kInformationMessages;
}

// The printf pattern of that number in the table of that kind ("\n" breaks lines); null when
// the table lacks it.
constexpr const char* Find(MessageKind kind, int number)
{
    const std::span<const Entry> table = Of(kind);
    // lower_bound returns the first entry whose number is not below the one asked for. For
    // Find(Question, 20300) that is the 20400 entry, because the question table goes from 20209
    // straight to 20400.
    auto found = std::lower_bound(table.begin(), table.end(), number,
                                  [](const Entry& entry, int n) { return entry.number < n; });
    // The entry must also match exactly, since lower_bound also lands between entries. In the
    // example above 20400 differs from 20300, so the result is null, and a number past the last
    // entry gives end and null too.
    return found != table.end() && found->number == number ? found->text : nullptr;
}

constexpr bool IsAscending(std::span<const Entry> table)
{
    // adjacent_find stops at the first pair that does not strictly rise, so an equal pair fails as
    // well as a falling one. An empty or one-entry table counts as ascending.
    return std::adjacent_find(table.begin(), table.end(), [](const Entry& a, const Entry& b) {
               return a.number >= b.number;
           }) == table.end();
}

// Lookups search each table by halves.
static_assert(IsAscending(kInformationMessages) && IsAscending(kQuestionMessages) &&
              IsAscending(kWarningMessages) && IsAscending(kErrorMessages));

} // namespace MessageTables

// Never defined: a number that its table lacks reaches it in the constructor below, which stops
// the compiler there with this name.
void MessageNumberNotInTheTableOfItsKind();

// A message number of one table. It is made only from a number written in the code, and only
// when that table holds the number, so that no call can name a message of another kind, whose
// box would show no text. Each one is made once, under its name, in res/messages/MessageNames.h.
template <MessageKind Kind> class MessageNumber
{
  public:
    // consteval makes each construction a constant evaluation, so only a number known at compile
    // time can be passed, never a runtime int.
    consteval MessageNumber(int number) : m_number(number)
    {
        // Find runs inside the compiler here. Only a null result goes on to the call below.
        if (MessageTables::Find(Kind, number) == nullptr) {
            // A call to a function that is not constexpr cannot be evaluated in a constant
            // evaluation. Reaching this line makes the construction ill-formed, and the diagnostic
            // names the function. When the number is found, this call is never evaluated.
            MessageNumberNotInTheTableOfItsKind();
        }
    }

    constexpr int Number() const { return m_number; }
    // Looks the number up again at the point of use rather than storing the pointer. The
    // constructor already found this number in the same table, so the result is not null.
    constexpr const char* Text() const { return MessageTables::Find(Kind, m_number); }

    // The defaulted comparison compares m_number only. The kind is part of the type, so numbers of
    // different kinds cannot be compared at all.
    constexpr bool operator==(const MessageNumber&) const = default;

  private:
    // Set only by the consteval constructor, or copied from another value of the same kind.
    int m_number;
};

using InformationNumber = MessageNumber<MessageKind::Information>;
using QuestionNumber = MessageNumber<MessageKind::Question>;
using WarningNumber = MessageNumber<MessageKind::Warning>;
using ErrorNumber = MessageNumber<MessageKind::Error>;

// A message of any table, as the hosts that show every kind take it: made only from a checked
// number, so that its text is always there.
class NumberedMessage
{
  public:
    // Not explicit and templated on the kind, so any of the four number types converts implicitly
    // wherever a NumberedMessage is expected. The kind comes from the template argument and is
    // kept as a run-time value.
    template <MessageKind Kind>
    constexpr NumberedMessage(MessageNumber<Kind> number) : m_kind(Kind), m_number(number.Number())
    {
    }

    // The stored kind, which Text uses to choose the table again.
    constexpr MessageKind Kind() const { return m_kind; }
    constexpr int Number() const { return m_number; }
    // Searches with the stored kind and number. Both come from a MessageNumber that was checked
    // when it was made, so the entry is found.
    constexpr const char* Text() const { return MessageTables::Find(m_kind, m_number); }

  private:
    // Set only from a checked MessageNumber, together with m_number, so the pair always names an
    // entry of one table.
    MessageKind m_kind;
    int m_number;
};
