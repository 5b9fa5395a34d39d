<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CSchedule</name>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Default slot</source>
        <translation>デフォルトスロット</translation>
    </message>
    <message>
        <source>Time slot %1</source>
        <translation>タイムスロット %1</translation>
    </message>
</context>
<context>
    <name>CTimeSlotDlg</name>
    <message>
        <source>Time Slot</source>
        <translation>タイムスロット</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Playing Mode</source>
        <translation>再生モード</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The hours value must be smaller than 24</source>
        <translation>時は 24 未満の値にしてください。</translation>
    </message>
    <message>
        <source>The minute value must be smaller than 60</source>
        <translation>分は 60 未満の値にしてください。</translation>
    </message>
    <message>
        <source>The second value must be smaller than 60</source>
        <translation>秒は 60 未満の値にしてください。</translation>
    </message>
    <message>
        <source>The time your selected is not correct!</source>
        <translation>選択した時刻が正しくありません。</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Error: File or directory is not found!</source>
        <translation>エラー: ファイルまたはフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Error: The file can not be created!</source>
        <translation>エラー: ファイルを作成できません。</translation>
    </message>
    <message>
        <source>Error:The file of &quot;%s&quot;  can not be opened !</source>
        <translation>エラー: ファイル「%s」を開けません。</translation>
    </message>
    <message>
        <source>Error: The file can not be written!</source>
        <translation>エラー: ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>A client named &quot;%s&quot; has been found in this group. Create it anyway?</source>
        <translation>このグループには「%s」という名前のクライアントが既にあります。作成しますか？</translation>
    </message>
    <message>
        <source>The IP of a client is found to be the same. Create it anyway?</source>
        <translation>同じ IP のクライアントが既にあります。作成しますか？</translation>
    </message>
    <message>
        <source>Error: Such a  group doesn&apos;t exist !</source>
        <translation>エラー: そのグループは存在しません。</translation>
    </message>
    <message>
        <source>The file of &quot;slist&quot;  can not be opened!</source>
        <translation>ファイル「slist」を開けません。</translation>
    </message>
    <message>
        <source>The file of slist&apos;s format is wrong!</source>
        <translation>slist ファイルの形式が正しくありません。</translation>
    </message>
    <message>
        <source>Can not add the time slot!</source>
        <translation>タイムスロットを追加できません。</translation>
    </message>
    <message>
        <source>The time your selected is not correct!</source>
        <translation>選択した時刻が正しくありません。</translation>
    </message>
    <message>
        <source>Can not delete the time slot!</source>
        <translation>タイムスロットを削除できません。</translation>
    </message>
    <message>
        <source>Vexodesk</source>
        <translation>Vexodesk</translation>
    </message>
    <message>
        <source>The value of %s is wrong!</source>
        <translation>%s の値が正しくありません。</translation>
    </message>
    <message>
        <source>Setting successful!</source>
        <translation>設定しました。</translation>
    </message>
    <message>
        <source>The vaule of %s could not be empty!</source>
        <translation>%s の値を空にすることはできません。</translation>
    </message>
    <message>
        <source>Please input your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>The length of the password should be 6 characters at least!</source>
        <translation>パスワードは 6 文字以上にしてください。</translation>
    </message>
    <message>
        <source>Please input new password.</source>
        <translation>新しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>The new password should be the same!</source>
        <translation>新しいパスワードが一致しません。</translation>
    </message>
    <message>
        <source>The Old password is wrong!</source>
        <translation>現在のパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>The last time you logged onto the system is</source>
        <translation>前回のログイン日時:</translation>
    </message>
    <message>
        <source>File transfer complete!</source>
        <translation>ファイルの転送が完了しました。</translation>
    </message>
    <message>
        <source>Can not connect to client %s !</source>
        <translation>クライアント %s に接続できません。</translation>
    </message>
    <message>
        <source>Setting false!</source>
        <translation>設定に失敗しました。</translation>
    </message>
    <message>
        <source>The Clinet is rebooting!</source>
        <translation>クライアントを再起動しています。</translation>
    </message>
    <message>
        <source>The client time is   : %s
</source>
        <translation>クライアントの時刻: %s
</translation>
    </message>
    <message>
        <source>The server time is : %s
</source>
        <translation>サーバーの時刻: %s
</translation>
    </message>
    <message>
        <source>To synchronize the client time and server time?</source>
        <translation>クライアントの時刻をサーバーの時刻に合わせますか？</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>The client time has been successfully set!</source>
        <translation>クライアントの時刻を設定しました。</translation>
    </message>
    <message>
        <source>The time of the client can not be changed!</source>
        <translation>クライアントの時刻を変更できません。</translation>
    </message>
    <message>
        <source>The client can not be rebooted!</source>
        <translation>クライアントを再起動できません。</translation>
    </message>
    <message>
        <source>The password is wrong!!</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Please keyin the destination file or folder!</source>
        <translation>保存先のファイルまたはフォルダーを入力してください。</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>操作に失敗しました。</translation>
    </message>
    <message>
        <source>The new password could not be saved.</source>
        <translation>新しいパスワードを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>corvane::CChangePasswdDlg</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Vexodesk: first start</source>
        <translation>Vexodesk: 初回起動</translation>
    </message>
    <message>
        <source>This is the first start of the console: choose the administrator password (at least 6 characters).</source>
        <translation>コンソールの初回起動です。管理者パスワードを設定してください (6 文字以上)。</translation>
    </message>
</context>
<context>
    <name>corvane::CDspPassLogin</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Please input administrator password</source>
        <translation>管理者パスワードを入力してください</translation>
    </message>
    <message>
        <source>Please select language</source>
        <translation>言語を選択してください</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>corvane::CDspProgressSingleDlg</name>
    <message>
        <source>Transfer</source>
        <translation>転送中</translation>
    </message>
</context>
<context>
    <name>corvane::CDspTranGroupDlg</name>
    <message>
        <source>Transfer Groups</source>
        <translation>グループの転送</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Players of the group</source>
        <translation>グループのプレーヤー</translation>
    </message>
</context>
<context>
    <name>corvane::CDspTransferDlg</name>
    <message>
        <source>Force to clear all contents before transfer</source>
        <translation>転送前にすべてのコンテンツを消去する</translation>
    </message>
    <message>
        <source>Single Client</source>
        <translation>単一クライアント</translation>
    </message>
    <message>
        <source>Network Group</source>
        <translation>ネットワークグループ</translation>
    </message>
    <message>
        <source>Local Drive</source>
        <translation>ローカルドライブ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Socket Port</source>
        <translation>ソケットポート</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Notice: Clear all media file!</source>
        <translation>注意: すべてのメディアファイルが消去されます。</translation>
    </message>
    <message>
        <source>One group selected at least</source>
        <translation>グループを 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Instant Message Transfer Completed!</source>
        <translation>インスタントメッセージの転送が完了しました。</translation>
    </message>
    <message>
        <source>Transfer Instant Message</source>
        <translation>インスタントメッセージの転送</translation>
    </message>
    <message>
        <source>Please insert the destination path!!</source>
        <translation>転送先のパスを入力してください。</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピー中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Replace it?</source>
        <translation>ファイル %1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>Confirm File Replace</source>
        <translation>ファイルの置き換えの確認</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>コピーをキャンセルしました。</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>次のファイルをコピーできませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>corvane::CExAddText</name>
    <message>
        <source>Set Font</source>
        <translation>フォント設定</translation>
    </message>
    <message>
        <source>Set BgColor</source>
        <translation>背景色設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>The width %1 pixels is over the limitation %2 pixels!</source>
        <translation>幅 %1 ピクセルが上限の %2 ピクセルを超えています。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>corvane::CGetClientLogDlg</name>
    <message>
        <source>Get Client Log</source>
        <translation>クライアントログの取得</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>File Save Destination</source>
        <translation>ファイルの保存先</translation>
    </message>
    <message>
        <source>Log Reserve Duration</source>
        <translation>ログの保存期間</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Reserve Day </source>
        <translation>保存日数 </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Get Log</source>
        <translation>ログ取得</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Get Group playing log report</source>
        <translation>グループの再生ログレポートの取得</translation>
    </message>
    <message>
        <source>Get Client %s playing log report</source>
        <translation>クライアント %s の再生ログレポートの取得</translation>
    </message>
    <message>
        <source>Security Key Mismatch</source>
        <translation>セキュリティキー不一致</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Can not connect!!</source>
        <translation>接続できません。</translation>
    </message>
    <message>
        <source>Security Key Mismatch!</source>
        <translation>セキュリティキーが一致しません。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setting Successfully!!</source>
        <translation>設定しました。</translation>
    </message>
    <message>
        <source>Setting Fail!!</source>
        <translation>設定に失敗しました。</translation>
    </message>
    <message>
        <source>Get Client Log Report</source>
        <translation>クライアントログレポートの取得</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>グラフ...</translation>
    </message>
    <message>
        <source>Reserve Day</source>
        <translation>保存日数</translation>
    </message>
</context>
<context>
    <name>corvane::CNetConfig</name>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>net mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>WLAN IP address</source>
        <translation>無線 LAN の IP アドレス</translation>
    </message>
    <message>
        <source>WLAN net mask</source>
        <translation>無線 LAN のサブネットマスク</translation>
    </message>
    <message>
        <source>WLAN gateway</source>
        <translation>無線 LAN のゲートウェイ</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Key%1</source>
        <translation>キー%1</translation>
    </message>
    <message>
        <source>Reboot with deleting all media contents!!?</source>
        <translation>すべてのメディアコンテンツを削除して再起動しますか？</translation>
    </message>
</context>
<context>
    <name>corvane::CNetConfigDlg</name>
    <message>
        <source>Security Key Mismatch!</source>
        <translation>セキュリティキーが一致しません。</translation>
    </message>
    <message>
        <source> Client LAN Config </source>
        <translation> クライアント LAN 設定 </translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新しい IP</translation>
    </message>
    <message>
        <source>IP Mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source> Client WLAN Config </source>
        <translation> クライアント無線 LAN 設定 </translation>
    </message>
    <message>
        <source>Enable WLAN</source>
        <translation>無線 LAN を有効にする</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>WDNS</source>
        <translation>WDNS</translation>
    </message>
    <message>
        <source>DEFKEY</source>
        <translation>DEFKEY</translation>
    </message>
    <message>
        <source>KEY%1</source>
        <translation>KEY%1</translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>セキュリティキー</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Time zone hours</source>
        <translation>タイムゾーン（時間）</translation>
    </message>
    <message>
        <source>Time zone minutes</source>
        <translation>タイムゾーン（分）</translation>
    </message>
</context>
<context>
    <name>corvane::CPlayChartDlg</name>
    <message>
        <source>sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Play chart: %1</source>
        <translation>再生グラフ: %1</translation>
    </message>
    <message>
        <source>Play time per file</source>
        <translation>ファイル別の再生時間</translation>
    </message>
    <message>
        <source>Play time per day and client</source>
        <translation>日別・クライアント別の再生時間</translation>
    </message>
    <message>
        <source>Per file</source>
        <translation>ファイル別</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>日別</translation>
    </message>
    <message>
        <source>Save as HTML...</source>
        <translation>HTMLで保存...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The HTML report could not be written to %1</source>
        <translation>HTMLレポートを %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>HTMLで保存</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTMLファイル (*.html)</translation>
    </message>
</context>
<context>
    <name>corvane::CUpdateFWDlg</name>
    <message>
        <source>Update Client Firmware</source>
        <translation>クライアントファームウェアの更新</translation>
    </message>
    <message>
        <source>Single Client</source>
        <translation>単一クライアント</translation>
    </message>
    <message>
        <source>Current Group</source>
        <translation>現在のグループ</translation>
    </message>
    <message>
        <source>Format Storage Device</source>
        <translation>ストレージをフォーマットする</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアを更新する</translation>
    </message>
    <message>
        <source>Keep Panel.ini File</source>
        <translation>Panel.ini ファイルを残す</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>FDISK</source>
        <translation>FDISK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Socket Port</source>
        <translation>ソケットポート</translation>
    </message>
    <message>
        <source>New Firmware Path</source>
        <translation>新しいファームウェアのパス</translation>
    </message>
    <message>
        <source>Please make sure your clinet version is latter than 1.05,
or the function may not be supported!!</source>
        <translation>クライアントのバージョンが 1.05 より新しいことを確認してください。
それ以前のバージョンではこの機能を使用できない場合があります。</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The firmware file could not be copied into the program folder of %1</source>
        <translation>ファームウェアファイルを %1 のプログラムフォルダーにコピーできませんでした</translation>
    </message>
    <message>
        <source>tar &amp; fw file (*.tar *.fw *.FW)</source>
        <translation>tar / fw ファイル (*.tar *.fw *.FW)</translation>
    </message>
    <message>
        <source>Please select the firmware file!!</source>
        <translation>ファームウェアファイルを選択してください。</translation>
    </message>
    <message>
        <source>This function only support single client!!</source>
        <translation>この機能は単一クライアントでのみ使用できます。</translation>
    </message>
</context>
<context>
    <name>corvane::GroupPhaseModel</name>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>corvane::LogReportRun</name>
    <message>
        <source>Get Group Log Report</source>
        <translation>グループログレポートの取得</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了しました</translation>
    </message>
    <message>
        <source>Client connect error:
</source>
        <translation>接続できなかったクライアント:
</translation>
    </message>
    <message>
        <source>Security Mismatch:</source>
        <translation>セキュリティキー不一致:</translation>
    </message>
    <message>
        <source>Get Log Report!!</source>
        <translation>ログレポートの取得</translation>
    </message>
    <message>
        <source>Log Report File Report Error!!</source>
        <translation>ログレポートファイルを作成できません。</translation>
    </message>
    <message>
        <source>%s not exist</source>
        <translation>%s は存在しません</translation>
    </message>
    <message>
        <source>%s Security Key Mismatch </source>
        <translation>%s セキュリティキー不一致 </translation>
    </message>
    <message>
        <source>%s Connect Error</source>
        <translation>%s 接続エラー</translation>
    </message>
    <message>
        <source>Get Log Report Fail--IP:%s</source>
        <translation>ログレポートの取得に失敗しました--IP:%s</translation>
    </message>
    <message>
        <source>%s Get File Info Error</source>
        <translation>%s ファイル情報の取得エラー</translation>
    </message>
    <message>
        <source>%s Get File Error</source>
        <translation>%s ファイルの取得エラー</translation>
    </message>
    <message>
        <source>Log file not found to parse!!</source>
        <translation>解析するログファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The log of %s holds a date or time that is not a local time: %s</source>
        <translation>%s のログに現地時刻として扱えない日付または時刻があります: %s</translation>
    </message>
    <message>
        <source>Completed!!</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Play lines skipped (an end before its begin, or no such day or time): %1</source>
        <translation>スキップした再生行 (終了が開始より前、または存在しない日付・時刻): %1</translation>
    </message>
</context>
<context>
    <name>halyard</name>
    <message>
        <source>The web port can be changed in the Configuration dialog or as WEB_PORT in config.ini of the console folder.</source>
        <translation>Web ポートは「設定」ダイアログ、またはコンソールフォルダーの config.ini の WEB_PORT で変更できます。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Vexodesk</source>
        <translation>Vexodesk</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>The file can not be opened!</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Start WEB Server at port %s with root is  %s false!</source>
        <translation>Web サーバーをポート %s、ルート %s で起動できませんでした。</translation>
    </message>
    <message>
        <source>Will you delete this file?</source>
        <translation>このファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Will you delete this group?</source>
        <translation>このグループを削除しますか？</translation>
    </message>
    <message>
        <source>File type not support</source>
        <translation>このファイル形式には対応していません</translation>
    </message>
    <message>
        <source>The file is already in the library!</source>
        <translation>このファイルは既にライブラリにあります。</translation>
    </message>
    <message>
        <source>Please open or create a program first</source>
        <translation>先にプログラムを開くか作成してください</translation>
    </message>
    <message>
        <source>The program is not exist</source>
        <translation>プログラムが存在しません</translation>
    </message>
    <message>
        <source>The Program is already exist,do you  cover it?</source>
        <translation>プログラムは既に存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>Config failed</source>
        <translation>設定に失敗しました</translation>
    </message>
    <message>
        <source>Please enter corect IP format</source>
        <translation>正しい形式の IP を入力してください</translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation>グループを選択してください</translation>
    </message>
    <message>
        <source>Please select a client</source>
        <translation>クライアントを選択してください</translation>
    </message>
    <message>
        <source>There are no items in the Event slot!!</source>
        <translation>イベントスロットに項目がありません。</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Create the program name file error</source>
        <translation>プログラム名ファイルを作成できません</translation>
    </message>
    <message>
        <source>The program has been changed.Would you like to save it?</source>
        <translation>プログラムが変更されています。保存しますか？</translation>
    </message>
</context>
<context>
    <name>halyard::CAddClient</name>
    <message>
        <source>Add a new client</source>
        <translation>新しいクライアントの追加</translation>
    </message>
    <message>
        <source>Default  (5001)</source>
        <translation>既定 (5001)</translation>
    </message>
    <message>
        <source>Forwarding Port (Advanced)</source>
        <translation>転送ポート (詳細)</translation>
    </message>
    <message>
        <source>NetWork Config</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation>クライアント設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Connection IP:</source>
        <translation>接続先 IP:</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Socket Port:</source>
        <translation>ソケットポート:</translation>
    </message>
    <message>
        <source>Information (Optional)</source>
        <translation>情報 (任意)</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>別名:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>設置場所:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>管理者:</translation>
    </message>
    <message>
        <source>TEL:</source>
        <translation>電話:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The Socket Port input value is out of range!</source>
        <translation>ソケットポートの値が範囲外です。</translation>
    </message>
    <message>
        <source>Can not connect to</source>
        <translation>接続できません:</translation>
    </message>
</context>
<context>
    <name>halyard::CClientInfoDlg</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>設置場所:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>管理者:</translation>
    </message>
    <message>
        <source>TEL:</source>
        <translation>電話:</translation>
    </message>
    <message>
        <source>Default  (5001)</source>
        <translation>既定 (5001)</translation>
    </message>
    <message>
        <source>Forwarding Port (Advanced)</source>
        <translation>転送ポート (詳細)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The Socket Port input value is out of range!</source>
        <translation>ソケットポートの値が範囲外です。</translation>
    </message>
    <message>
        <source>Socket Port</source>
        <translation>ソケットポート</translation>
    </message>
</context>
<context>
    <name>halyard::CClientPanel</name>
    <message>
        <source>Clients</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Select a group</source>
        <translation>グループを選択</translation>
    </message>
    <message>
        <source>The groups of players</source>
        <translation>プレーヤーのグループ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Add Client</source>
        <translation>クライアント追加</translation>
    </message>
    <message>
        <source>Add a player to the group</source>
        <translation>グループにプレーヤーを追加します</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the selected player from the group</source>
        <translation>選択したプレーヤーをグループから外します</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show the players&apos; addresses or names</source>
        <translation>プレーヤーのアドレスまたは名前を表示します</translation>
    </message>
    <message>
        <source>ClientIp:</source>
        <translation>クライアント IP:</translation>
    </message>
    <message>
        <source>ClientName:</source>
        <translation>クライアント名:</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>クライアント設定</translation>
    </message>
    <message>
        <source>The player&apos;s network configuration</source>
        <translation>プレーヤーのネットワーク設定</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Show the player&apos;s information</source>
        <translation>プレーヤーの情報を表示します</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>クライアントログ</translation>
    </message>
    <message>
        <source>Get the player&apos;s play-log report</source>
        <translation>プレーヤーの再生ログレポートを取得します</translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation>グループを選択してください</translation>
    </message>
    <message>
        <source>You have to select a client!!</source>
        <translation>クライアントを選択してください。</translation>
    </message>
    <message>
        <source>Get Client Log</source>
        <translation>クライアントログの取得</translation>
    </message>
    <message>
        <source>No Client in this Group</source>
        <translation>このグループにはクライアントがありません</translation>
    </message>
    <message>
        <source>Delete this client!?</source>
        <translation>このクライアントを削除しますか？</translation>
    </message>
    <message>
        <source>Can not connect to</source>
        <translation>接続できません:</translation>
    </message>
    <message>
        <source>please select a program</source>
        <translation>プログラムを選択してください</translation>
    </message>
    <message>
        <source>Delete this group !?</source>
        <translation>このグループを削除しますか？</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>グループの削除</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Watch every player of every group and show the fleet view</source>
        <translation>全グループの全プレーヤーを監視し、フリートビューを表示します</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Clients of the group</source>
        <translation>グループのクライアント</translation>
    </message>
</context>
<context>
    <name>halyard::CConfig</name>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Root/Web Port</source>
        <translation>ルート / Web ポート</translation>
    </message>
    <message>
        <source>Root Directory : </source>
        <translation>ルートフォルダー: </translation>
    </message>
    <message>
        <source>Web Port : </source>
        <translation>Web ポート: </translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Vexo uses this port for communication with server and clients. This port must be free and availabe for remote clients.</source>
        <translation>Vexo はこのポートでサーバーおよびクライアントと通信します。このポートは空いていて、リモートのクライアントから利用できる必要があります。</translation>
    </message>
    <message>
        <source># If you are using a firewall, ensure that your firwall don&apos;t block the required port! You might need to set a rule to allow the port to be available.</source>
        <translation># ファイアウォールを使用している場合は、必要なポートがブロックされていないことを確認してください。ポートを許可するルールの設定が必要な場合があります。</translation>
    </message>
    <message>
        <source># If you use a router, make sure that your router forwards the required ports to your local IP!</source>
        <translation># ルーターを使用している場合は、必要なポートがローカル IP に転送されることを確認してください。</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Communication Security</source>
        <translation>通信のセキュリティ</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>セキュリティキー</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>RS232 Config.</source>
        <translation>RS232 設定</translation>
    </message>
    <message>
        <source>RS232 Config.: the RS232 index editor of the open program</source>
        <translation>RS232 設定: 開いているプログラムの RS232 インデックスエディター</translation>
    </message>
    <message>
        <source>Client Config Export</source>
        <translation>クライアント設定のエクスポート</translation>
    </message>
    <message>
        <source>FW Update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Local Host IP  (Default)</source>
        <translation>ローカルホスト IP (既定)</translation>
    </message>
    <message>
        <source>IP Forwarding (Advanced)</source>
        <translation>IP 転送 (詳細)</translation>
    </message>
    <message>
        <source>Http Server IP</source>
        <translation>HTTP サーバー IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Warring: Do not accept empty character!</source>
        <translation>警告: 空欄にはできません。</translation>
    </message>
    <message>
        <source>Warring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error: The security key limit of 8 character!</source>
        <translation>エラー: セキュリティキーは 8 文字までです。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The setting successfully</source>
        <translation>設定しました</translation>
    </message>
    <message>
        <source>Error: The security key could not be stored in its protected form!</source>
        <translation>エラー: セキュリティキーを保護された形式で保存できませんでした。</translation>
    </message>
    <message>
        <source>Chart Files(*.jpg)</source>
        <translation>画像ファイル(*.jpg)</translation>
    </message>
    <message>
        <source>Get Image Info error</source>
        <translation>画像情報を取得できません</translation>
    </message>
    <message>
        <source>information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>The Width must be less than 720,height must less than 480</source>
        <translation>幅は 720 未満、高さは 480 未満にしてください</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>Create logo.ini file error</source>
        <translation>logo.ini ファイルを作成できません</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>halyard::CConsoleDlg</name>
    <message>
        <source>New group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>New group: create a group and its program</source>
        <translation>新規グループ: グループとそのプログラムを作成します</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Change the administrator password</source>
        <translation>管理者パスワードを変更します</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configuration: web port, workspace folder and security key of the console</source>
        <translation>設定: コンソールの Web ポート、作業フォルダー、セキュリティキー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the open program</source>
        <translation>開いているプログラムを保存します</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update: publish the open program to the players of its group</source>
        <translation>更新: 開いているプログラムをグループのプレーヤーに配信します</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Quit Vexodesk</source>
        <translation>Vexodesk を終了します</translation>
    </message>
    <message>
        <source>Program Dir:</source>
        <translation>プログラムフォルダー:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Database Dir:</source>
        <translation>データベースフォルダー:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Move playing file up</source>
        <translation>再生ファイルを上へ移動します</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the playing file</source>
        <translation>再生ファイルを削除します</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Move playing file down</source>
        <translation>再生ファイルを下へ移動します</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>タイムスロット</translation>
    </message>
    <message>
        <source>Event Slot</source>
        <translation>イベントスロット</translation>
    </message>
    <message>
        <source>Edit the group</source>
        <translation>グループを編集します</translation>
    </message>
    <message>
        <source>Delete the group</source>
        <translation>グループを削除します</translation>
    </message>
    <message>
        <source>Get group log reports</source>
        <translation>グループのログレポートを取得します</translation>
    </message>
    <message>
        <source>Get clients status</source>
        <translation>クライアントの状態を取得します</translation>
    </message>
    <message>
        <source>File server log</source>
        <translation>ファイルサーバーのログ</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>操作なし</translation>
    </message>
</context>
<context>
    <name>halyard::CConsoleModel</name>
    <message>
        <source> Update All</source>
        <translation> 一括更新</translation>
    </message>
    <message>
        <source> Instant Message</source>
        <translation> インスタントメッセージ</translation>
    </message>
    <message>
        <source> Change to Instant Message Mode </source>
        <translation> インスタントメッセージモードに切り替え </translation>
    </message>
    <message>
        <source> Change to Update Mode </source>
        <translation> 更新モードに切り替え </translation>
    </message>
    <message>
        <source>Are you sure to quit Vexo!?</source>
        <translation>Vexo を終了しますか？</translation>
    </message>
</context>
<context>
    <name>halyard::CDLGBLISTADD</name>
    <message>
        <source>Repeat :</source>
        <translation>繰り返し:</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 回</translation>
    </message>
    <message>
        <source>2 times</source>
        <translation>2 回</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 回</translation>
    </message>
    <message>
        <source>4 times</source>
        <translation>4 回</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 回</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
</context>
<context>
    <name>halyard::CDlgBlistEdit</name>
    <message>
        <source>Repeat:</source>
        <translation>繰り返し:</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Dialog Blist Edit</source>
        <translation>イベントの編集</translation>
    </message>
</context>
<context>
    <name>halyard::CDlgDeleteDlist</name>
    <message>
        <source>Do you want to delete the last event list?</source>
        <translation>最後のイベントリストを削除しますか？</translation>
    </message>
    <message>
        <source>Warning: All play list of last event will be removed.</source>
        <translation>警告: 最後のイベントのプレイリストはすべて削除されます。</translation>
    </message>
    <message>
        <source>Delete last event</source>
        <translation>最後のイベントの削除</translation>
    </message>
</context>
<context>
    <name>halyard::CExportConfigDlg</name>
    <message>
        <source>Export Client Config File</source>
        <translation>クライアント設定ファイルのエクスポート</translation>
    </message>
    <message>
        <source> Client LAN Config </source>
        <translation> クライアント LAN 設定 </translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新しい IP</translation>
    </message>
    <message>
        <source>IP Mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>WLAN Config.</source>
        <translation>無線 LAN 設定</translation>
    </message>
    <message>
        <source>Enable WLAN</source>
        <translation>無線 LAN を有効にする</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>キー %1</translation>
    </message>
    <message>
        <source>WDNS</source>
        <translation>WDNS</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>KEY%1</source>
        <translation>KEY%1</translation>
    </message>
    <message>
        <source>DEFKEY</source>
        <translation>DEFKEY</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>セキュリティキー</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Save Config to Local Drive</source>
        <translation>設定をローカルドライブに保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Saving Path</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>The empty security key is not acceptable if security is enable</source>
        <translation>セキュリティが有効な場合、セキュリティキーを空にすることはできません</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Export OK!!</source>
        <translation>エクスポートしました。</translation>
    </message>
    <message>
        <source>
setkey was not found in the console folder or the installed data folder: copy the player&apos;s setkey tool into %1 by hand.</source>
        <translation>
setkey がコンソールフォルダーにもインストール済みデータフォルダーにも見つかりません。プレーヤーの setkey ツールを手動で %1 にコピーしてください。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Time Zone hours</source>
        <translation>タイムゾーン（時間）</translation>
    </message>
    <message>
        <source>Time Zone minutes</source>
        <translation>タイムゾーン（分）</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>halyard::CFleetModel</name>
    <message>
        <source>down since %1</source>
        <translation>%1 から停止</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>最終応答</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
</context>
<context>
    <name>halyard::CFleetView</name>
    <message>
        <source>Fleet watch</source>
        <translation>フリート監視</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Not watching</source>
        <translation>監視していません</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Watching: first round...</source>
        <translation>監視中: 最初の巡回...</translation>
    </message>
    <message>
        <source>Round %1 at %2 (%3 s): %4 players, %5 down</source>
        <translation>巡回 %1 (%2、%3 秒): プレーヤー %4 台、停止 %5 台</translation>
    </message>
    <message>
        <source>Player down</source>
        <translation>プレーヤー停止</translation>
    </message>
    <message>
        <source>Player back</source>
        <translation>プレーヤー復帰</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 が応答しません</translation>
    </message>
    <message>
        <source>%1 answers again: %2</source>
        <translation>%1 が再び応答しました: %2</translation>
    </message>
    <message>
        <source>%1 players down, %2 back</source>
        <translation>%1 台停止、%2 台復帰</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>フリート</translation>
    </message>
    <message>
        <source>Players of the fleet</source>
        <translation>フリートのプレーヤー</translation>
    </message>
</context>
<context>
    <name>halyard::CMediaLibrary</name>
    <message>
        <source>Media library</source>
        <translation>メディアライブラリ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Show the video clips of the library</source>
        <translation>ライブラリのビデオクリップを表示します</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Show the pictures of the library</source>
        <translation>ライブラリの画像を表示します</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Show the text messages of the library</source>
        <translation>ライブラリのテキストメッセージを表示します</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>ModifyTime:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Turn the previewed picture counterclockwise</source>
        <translation>プレビュー中の画像を反時計回りに回転します</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Turn the previewed picture clockwise</source>
        <translation>プレビュー中の画像を時計回りに回転します</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Keep the turned picture in the library</source>
        <translation>回転した画像をライブラリに保存します</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;New Message</source>
        <translation>新規メッセージ(&amp;N)</translation>
    </message>
    <message>
        <source>ALL Media (*.avi *.vob *.mpg *.mpeg *.mp3 *.mp4 *.divx);;*.mpg;*.mpeg;*.m2p (*.mpg *.mpeg *.m2p);;*.mp3;*.mp4 (*.mp3 *.mp4);;*.vob;*.avi (*.vob *.avi);;divx Files (*.divx *.xvid);;All Files(*.*) (*)</source>
        <translation>すべてのメディア (*.avi *.vob *.mpg *.mpeg *.mp3 *.mp4 *.divx);;*.mpg;*.mpeg;*.m2p (*.mpg *.mpeg *.m2p);;*.mp3;*.mp4 (*.mp3 *.mp4);;*.vob;*.avi (*.vob *.avi);;divx ファイル (*.divx *.xvid);;すべてのファイル(*.*) (*)</translation>
    </message>
    <message>
        <source>Chart Files(*.jpg;*.bmp) (*.jpg *.bmp)</source>
        <translation>画像ファイル(*.jpg;*.bmp) (*.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Chart Files(*.txt) (*.txt)</source>
        <translation>テキストファイル(*.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>%1 をコピー中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Vexodesk</source>
        <translation>Vexodesk</translation>
    </message>
</context>
<context>
    <name>halyard::CMediaList</name>
    <message>
        <source>The media library: video clips, pictures and messages to play</source>
        <translation>メディアライブラリ: 再生するビデオクリップ、画像、メッセージ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>ファイルの場所</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>メディアライブラリ</translation>
    </message>
</context>
<context>
    <name>halyard::CMsgEditorDlg</name>
    <message>
        <source>Message Text Editor</source>
        <translation>メッセージテキストエディター</translation>
    </message>
    <message>
        <source>Message File Name</source>
        <translation>メッセージファイル名</translation>
    </message>
    <message>
        <source>Message context</source>
        <translation>メッセージの内容</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please key-in the file name</source>
        <translation>ファイル名を入力してください</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>halyard::CNew</name>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Motion Detect Control</source>
        <translation>モーション検知</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>遅延時間</translation>
    </message>
    <message>
        <source>Delay Time_2</source>
        <translation>遅延時間 2</translation>
    </message>
    <message>
        <source>(Min. 20 Sec)</source>
        <translation>(最小 20 秒)</translation>
    </message>
    <message>
        <source>Group Layout</source>
        <translation>グループのレイアウト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Line %1 of newProCon.ini has fewer than 15 fields; the layouts from it on are not offered.</source>
        <translation>newProCon.ini の %1 行目はフィールドが 15 個未満のため、この行以降のレイアウトは選択できません。</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <translation>レイアウト %1</translation>
    </message>
</context>
<context>
    <name>halyard::MediaFacts</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Original name: %1</source>
        <translation>元の名前: %1</translation>
    </message>
    <message>
        <source>Stored as: %1</source>
        <translation>保存名: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>種類: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>サイズ: %1</translation>
    </message>
    <message>
        <source>Resolution: %1 × %2</source>
        <translation>解像度: %1 × %2</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>長さ: %1</translation>
    </message>
</context>
<context>
    <name>halyard::MediaLibraryStore</name>
    <message>
        <source>failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>open file failure</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>open file default</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Bit Rate over %1 is too high to play!</source>
        <translation>ビットレート %1 は高すぎるため再生できません。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source> is ont exist,so it will be clear from list</source>
        <translation> が存在しないため、一覧から削除します</translation>
    </message>
    <message>
        <source> is not exist,so it will be clear from list</source>
        <translation> が存在しないため、一覧から削除します</translation>
    </message>
    <message>
        <source>Can&apos;t open the image file!</source>
        <translation>画像ファイルを開けません。</translation>
    </message>
    <message>
        <source>The picture size is over the limation 1300x1200</source>
        <translation>画像サイズが上限の 1300x1200 を超えています</translation>
    </message>
    <message>
        <source>Can&apos;t find the message file!</source>
        <translation>メッセージファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Video Format not Supported</source>
        <translation>このビデオ形式には対応していません</translation>
    </message>
    <message>
        <source>The Video Format may not be supported!</source>
        <translation>このビデオ形式には対応していない可能性があります。</translation>
    </message>
    <message>
        <source>The Audio Format is not supported(PCM)!</source>
        <translation>このオーディオ形式 (PCM) には対応していません。</translation>
    </message>
    <message>
        <source>Create temporary file error!!</source>
        <translation>一時ファイルを作成できません。</translation>
    </message>
    <message>
        <source>These files of the media library belong to no record; they were kept:</source>
        <translation>メディアライブラリの次のファイルはどのレコードにも属していません。ファイルは残してあります:</translation>
    </message>
    <message>
        <source>The library&apos;s index already holds record 99999, the last number it can give; delete records no longer needed before adding more.</source>
        <translation>ライブラリの索引はすでに付けられる最後の番号 99999 のレコードを持っています。追加する前に不要なレコードを削除してください。</translation>
    </message>
</context>
<context>
    <name>halyard::NewProgramForm</name>
    <message>
        <source>the size of name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>Unaccept character &apos;%1&apos;</source>
        <translation>使用できない文字「%1」</translation>
    </message>
    <message>
        <source>You must input of the greater than 20 value!</source>
        <translation>20 より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>Please input a name or your name too short!</source>
        <translation>名前を入力してください (短すぎます)。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be created in %2.</source>
        <translation>プログラム「%1」を %2 に作成できませんでした。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is used by another program. Please choose another name.</source>
        <translation>名前「%1」は別のプログラムで使われています。別の名前を指定してください。</translation>
    </message>
    <message>
        <source>The layout %1 has no usable line in newProCon.ini.</source>
        <translation>レイアウト %1 には newProCon.ini に使用できる行がありません。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be renamed to &quot;%2&quot;.</source>
        <translation>プログラム「%1」の名前を「%2」に変更できませんでした。</translation>
    </message>
</context>
<context>
    <name>halyard::PlayListEntries</name>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>再生時間:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>繰り返し:</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>full</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>切り替え効果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>表示時間</translation>
    </message>
    <message>
        <source>Write From</source>
        <translation>スクロール方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>(0~10)</source>
        <translation>(0~10)</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>終了時刻:</translation>
    </message>
    <message>
        <source>How often the selected video entry plays in a row</source>
        <translation>選択したビデオ項目を続けて再生する回数</translation>
    </message>
    <message>
        <source>Volume of the selected video entry, 0 to 100</source>
        <translation>選択したビデオ項目の音量 (0～100)</translation>
    </message>
    <message>
        <source>Play the selected video entry on the whole screen</source>
        <translation>選択したビデオ項目を全画面で再生します</translation>
    </message>
    <message>
        <source>Transition of the selected picture entry</source>
        <translation>選択した画像項目の切り替え効果</translation>
    </message>
    <message>
        <source>Display time of the selected picture entry, in seconds</source>
        <translation>選択した画像項目の表示時間 (秒)</translation>
    </message>
    <message>
        <source>Direction in which the selected message entry scrolls</source>
        <translation>選択したメッセージ項目のスクロール方向</translation>
    </message>
    <message>
        <source>Speed of the selected message entry</source>
        <translation>選択したメッセージ項目の速度</translation>
    </message>
    <message>
        <source>How often the selected message entry plays in a row</source>
        <translation>選択したメッセージ項目を続けて再生する回数</translation>
    </message>
    <message>
        <source>Settings of the selected play-list entry</source>
        <translation>選択したプレイリスト項目の設定</translation>
    </message>
    <message>
        <source>Blind Right/Left</source>
        <translation>ブラインド（左右）</translation>
    </message>
    <message>
        <source>Blind Top/Bottom</source>
        <translation>ブラインド（上下）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>halyard::PlayListEntryModel</name>
    <message>
        <source>The file not exist in media database</source>
        <translation>ファイルがメディアデータベースにありません</translation>
    </message>
    <message>
        <source>information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Unaccept string character!</source>
        <translation>使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>Please input a number between 0 to 100!</source>
        <translation>0 から 100 までの数値を入力してください！</translation>
    </message>
</context>
<context>
    <name>halyard::PlayListEntryRules</name>
    <message>
        <source>The file not exist in media database</source>
        <translation>ファイルがメディアデータベースにありません</translation>
    </message>
    <message>
        <source>information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Please down scale this picture to fit size:Max HxW&lt;512*768</source>
        <translation>画像を縮小してください (最大 高さx幅 &lt; 512*768)</translation>
    </message>
    <message>
        <source>Please down scale this picture to fit size:Max HxW&lt;1300*1200</source>
        <translation>画像を縮小してください (最大 高さx幅 &lt; 1300*1200)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File size is over than 500K,please down scale this picture</source>
        <translation>ファイルサイズが 500K を超えています。画像を縮小してください</translation>
    </message>
    <message>
        <source>Unaccept string character!</source>
        <translation>使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>You must input of the greater than 10 value!</source>
        <translation>10 以上の値を入力してください。</translation>
    </message>
</context>
<context>
    <name>halyard::ProgramEditor</name>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Please Select the Group</source>
        <translation>グループを選択してください</translation>
    </message>
    <message>
        <source>The events of the program</source>
        <translation>プログラムのイベント</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add an event to the program</source>
        <translation>プログラムにイベントを追加します</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit the selected event</source>
        <translation>選択したイベントを編集します</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the selected event</source>
        <translation>選択したイベントを削除します</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Show a clock on the players&apos; screens</source>
        <translation>プレーヤーの画面に時計を表示します</translation>
    </message>
    <message>
        <source>Update the players&apos; programs or send them instant messages</source>
        <translation>プレーヤーのプログラムを更新するか、インスタントメッセージを送信します</translation>
    </message>
    <message>
        <source>Select a group to open its schedule</source>
        <translation>スケジュールを開くグループを選択します</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Drop media from the library here to play it in the selected slot</source>
        <translation>ライブラリからメディアをここにドロップすると、選択したスロットで再生されます</translation>
    </message>
    <message>
        <source>Update Message Mode Not Allow To Edit The Group!</source>
        <translation>インスタントメッセージモードではグループを編集できません。</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>タイムスロット</translation>
    </message>
    <message>
        <source>Event Slot</source>
        <translation>イベントスロット</translation>
    </message>
    <message>
        <source>Please select the event</source>
        <translation>イベントを選択してください</translation>
    </message>
    <message>
        <source>The schedule of %1: click a slot to show its play-lists, right-click to add, edit or delete a slot</source>
        <translation>%1 のスケジュール：スロットをクリックするとプレイリストを表示、右クリックでスロットを追加・編集・削除します</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program name: only letters, digits and _, 2 to 30 of them.</source>
        <translation>「%1」はプログラム名ではありません。英数字と _ のみ、2～30 文字です。</translation>
    </message>
    <message>
        <source>Slot kind</source>
        <translation>スロットの種類</translation>
    </message>
    <message>
        <source>Events of the program</source>
        <translation>プログラムのイベント</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Schedule timeline</source>
        <translation>スケジュールのタイムライン</translation>
    </message>
    <message>
        <source>Weekly days</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Video play-list</source>
        <translation>ビデオのプレイリスト</translation>
    </message>
    <message>
        <source>Picture play-list</source>
        <translation>画像のプレイリスト</translation>
    </message>
    <message>
        <source>Message play-list</source>
        <translation>メッセージのプレイリスト</translation>
    </message>
</context>
<context>
    <name>halyard::StatusMarks</name>
    <message>
        <source>playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>security key refused</source>
        <translation>セキュリティキー拒否</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>不明な状態</translation>
    </message>
</context>
<context>
    <name>rs232::CAddIndexDlg</name>
    <message>
        <source>Simple Setting</source>
        <translation>簡易設定</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Gap to border</source>
        <translation>端からの間隔</translation>
    </message>
    <message>
        <source>X-Position</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y-Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Alpha Blending</source>
        <translation>アルファブレンド</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>画像の追加</translation>
    </message>
    <message>
        <source>Pic Files (*.jpg *.bmp)</source>
        <translation>画像ファイル (*.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>rs232::CRS232Dlg</name>
    <message>
        <source>RS232 Index Editor</source>
        <translation>RS232 インデックスエディター</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>インデックス</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ</translation>
    </message>
    <message>
        <source>Client IP</source>
        <translation>クライアント IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>RS232 Client ID</source>
        <translation>RS232 クライアント ID</translation>
    </message>
    <message>
        <source>Dis-connect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Copying the picture...</source>
        <translation>画像をコピー中...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>RS232 indexes</source>
        <translation>RS232 インデックス</translation>
    </message>
</context>
</TS>
