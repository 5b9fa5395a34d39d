<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CSchedule</name>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Default slot</source>
        <translation>預設時段</translation>
    </message>
    <message>
        <source>Time slot %1</source>
        <translation>時段 %1</translation>
    </message>
</context>
<context>
    <name>CTimeSlotDlg</name>
    <message>
        <source>Time Slot</source>
        <translation>時段</translation>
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
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Playing Mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The hours value must be smaller than 24</source>
        <translation>小時數必須小於 24</translation>
    </message>
    <message>
        <source>The minute value must be smaller than 60</source>
        <translation>分鐘數必須小於 60</translation>
    </message>
    <message>
        <source>The second value must be smaller than 60</source>
        <translation>秒數必須小於 60</translation>
    </message>
    <message>
        <source>The time your selected is not correct!</source>
        <translation>您選擇的時間不正確！</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Error: File or directory is not found!</source>
        <translation>錯誤：找不到檔案或目錄！</translation>
    </message>
    <message>
        <source>Error: The file can not be created!</source>
        <translation>錯誤：無法建立檔案！</translation>
    </message>
    <message>
        <source>Error:The file of &quot;%s&quot;  can not be opened !</source>
        <translation>錯誤：無法開啟檔案「%s」！</translation>
    </message>
    <message>
        <source>Error: The file can not be written!</source>
        <translation>錯誤：無法寫入檔案！</translation>
    </message>
    <message>
        <source>A client named &quot;%s&quot; has been found in this group. Create it anyway?</source>
        <translation>此群組中已有名為「%s」的播放器。仍要建立嗎？</translation>
    </message>
    <message>
        <source>The IP of a client is found to be the same. Create it anyway?</source>
        <translation>已有播放器使用相同的 IP。仍要建立嗎？</translation>
    </message>
    <message>
        <source>Error: Such a  group doesn&apos;t exist !</source>
        <translation>錯誤：此群組不存在！</translation>
    </message>
    <message>
        <source>The file of &quot;slist&quot;  can not be opened!</source>
        <translation>無法開啟 slist 檔案！</translation>
    </message>
    <message>
        <source>The file of slist&apos;s format is wrong!</source>
        <translation>slist 檔案的格式錯誤！</translation>
    </message>
    <message>
        <source>Can not add the time slot!</source>
        <translation>無法新增時段！</translation>
    </message>
    <message>
        <source>The time your selected is not correct!</source>
        <translation>您選擇的時間不正確！</translation>
    </message>
    <message>
        <source>Can not delete the time slot!</source>
        <translation>無法刪除時段！</translation>
    </message>
    <message>
        <source>Vexodesk</source>
        <translation>Vexodesk</translation>
    </message>
    <message>
        <source>The value of %s is wrong!</source>
        <translation>%s 的值不正確！</translation>
    </message>
    <message>
        <source>Setting successful!</source>
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>The vaule of %s could not be empty!</source>
        <translation>%s 的值不可為空白！</translation>
    </message>
    <message>
        <source>Please input your password.</source>
        <translation>請輸入密碼。</translation>
    </message>
    <message>
        <source>The length of the password should be 6 characters at least!</source>
        <translation>密碼長度至少需要 6 個字元！</translation>
    </message>
    <message>
        <source>Please input new password.</source>
        <translation>請輸入新密碼。</translation>
    </message>
    <message>
        <source>The new password should be the same!</source>
        <translation>兩次輸入的新密碼必須相同！</translation>
    </message>
    <message>
        <source>The Old password is wrong!</source>
        <translation>舊密碼錯誤！</translation>
    </message>
    <message>
        <source>The last time you logged onto the system is</source>
        <translation>您上次登入系統的時間是：</translation>
    </message>
    <message>
        <source>File transfer complete!</source>
        <translation>檔案傳送完成！</translation>
    </message>
    <message>
        <source>Can not connect to client %s !</source>
        <translation>無法連線到播放器 %s！</translation>
    </message>
    <message>
        <source>Setting false!</source>
        <translation>設定失敗！</translation>
    </message>
    <message>
        <source>The Clinet is rebooting!</source>
        <translation>播放器正在重新開機！</translation>
    </message>
    <message>
        <source>The client time is   : %s
</source>
        <translation>播放器時間：%s
</translation>
    </message>
    <message>
        <source>The server time is : %s
</source>
        <translation>伺服器時間：%s
</translation>
    </message>
    <message>
        <source>To synchronize the client time and server time?</source>
        <translation>要將播放器時間與伺服器時間同步嗎？</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>設定時間</translation>
    </message>
    <message>
        <source>The client time has been successfully set!</source>
        <translation>已成功設定播放器時間！</translation>
    </message>
    <message>
        <source>The time of the client can not be changed!</source>
        <translation>無法變更播放器的時間！</translation>
    </message>
    <message>
        <source>The client can not be rebooted!</source>
        <translation>無法將播放器重新開機！</translation>
    </message>
    <message>
        <source>The password is wrong!!</source>
        <translation>密碼錯誤！</translation>
    </message>
    <message>
        <source>Please keyin the destination file or folder!</source>
        <translation>請輸入目的地檔案或資料夾！</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>操作失敗！</translation>
    </message>
    <message>
        <source>The new password could not be saved.</source>
        <translation>無法儲存新密碼。</translation>
    </message>
</context>
<context>
    <name>corvane::CChangePasswdDlg</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>舊密碼</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Vexodesk: first start</source>
        <translation>Vexodesk：首次啟動</translation>
    </message>
    <message>
        <source>This is the first start of the console: choose the administrator password (at least 6 characters).</source>
        <translation>這是主控台第一次啟動：請設定管理員密碼（至少 6 個字元）。</translation>
    </message>
</context>
<context>
    <name>corvane::CDspPassLogin</name>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Please input administrator password</source>
        <translation>請輸入管理員密碼</translation>
    </message>
    <message>
        <source>Please select language</source>
        <translation>請選擇語言</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>登入</translation>
    </message>
</context>
<context>
    <name>corvane::CDspProgressSingleDlg</name>
    <message>
        <source>Transfer</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>corvane::CDspTranGroupDlg</name>
    <message>
        <source>Transfer Groups</source>
        <translation>傳送到群組</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Players of the group</source>
        <translation>群組的播放器</translation>
    </message>
</context>
<context>
    <name>corvane::CDspTransferDlg</name>
    <message>
        <source>Force to clear all contents before transfer</source>
        <translation>傳送前強制清除所有內容</translation>
    </message>
    <message>
        <source>Single Client</source>
        <translation>單一播放器</translation>
    </message>
    <message>
        <source>Network Group</source>
        <translation>網路群組</translation>
    </message>
    <message>
        <source>Local Drive</source>
        <translation>本機磁碟</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Socket Port</source>
        <translation>Socket 連接埠</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Notice: Clear all media file!</source>
        <translation>注意：將清除所有媒體檔案！</translation>
    </message>
    <message>
        <source>One group selected at least</source>
        <translation>請至少選擇一個群組</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Instant Message Transfer Completed!</source>
        <translation>即時訊息傳送完成！</translation>
    </message>
    <message>
        <source>Transfer Instant Message</source>
        <translation>傳送即時訊息</translation>
    </message>
    <message>
        <source>Please insert the destination path!!</source>
        <translation>請輸入目的地路徑！</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在複製...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Replace it?</source>
        <translation>檔案 %1 已存在。
要取代嗎？</translation>
    </message>
    <message>
        <source>Confirm File Replace</source>
        <translation>確認取代檔案</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>已取消複製。</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>下列檔案無法複製：
%1</translation>
    </message>
</context>
<context>
    <name>corvane::CExAddText</name>
    <message>
        <source>Set Font</source>
        <translation>設定字型</translation>
    </message>
    <message>
        <source>Set BgColor</source>
        <translation>設定背景色彩</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字色彩</translation>
    </message>
    <message>
        <source>The width %1 pixels is over the limitation %2 pixels!</source>
        <translation>寬度 %1 像素超過上限 %2 像素！</translation>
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
        <translation>取得播放器記錄</translation>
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
        <translation>開始日期</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>結束日期</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>File Save Destination</source>
        <translation>檔案儲存位置</translation>
    </message>
    <message>
        <source>Log Reserve Duration</source>
        <translation>記錄保留期限</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Reserve Day </source>
        <translation>保留天數 </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Get Log</source>
        <translation>取得記錄</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Get Group playing log report</source>
        <translation>取得群組播放記錄報告</translation>
    </message>
    <message>
        <source>Get Client %s playing log report</source>
        <translation>取得播放器 %s 的播放記錄報告</translation>
    </message>
    <message>
        <source>Security Key Mismatch</source>
        <translation>安全金鑰不符</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Can not connect!!</source>
        <translation>無法連線！</translation>
    </message>
    <message>
        <source>Security Key Mismatch!</source>
        <translation>安全金鑰不符！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setting Successfully!!</source>
        <translation>設定成功！</translation>
    </message>
    <message>
        <source>Setting Fail!!</source>
        <translation>設定失敗！</translation>
    </message>
    <message>
        <source>Get Client Log Report</source>
        <translation>取得播放器記錄報告</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>圖表...</translation>
    </message>
    <message>
        <source>Reserve Day</source>
        <translation>保留天數</translation>
    </message>
</context>
<context>
    <name>corvane::CNetConfig</name>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>net mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>WLAN IP address</source>
        <translation>無線網路 IP 位址</translation>
    </message>
    <message>
        <source>WLAN net mask</source>
        <translation>無線網路子網路遮罩</translation>
    </message>
    <message>
        <source>WLAN gateway</source>
        <translation>無線網路閘道</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Key%1</source>
        <translation>金鑰 %1</translation>
    </message>
    <message>
        <source>Reboot with deleting all media contents!!?</source>
        <translation>重新開機時要刪除所有媒體內容嗎？</translation>
    </message>
</context>
<context>
    <name>corvane::CNetConfigDlg</name>
    <message>
        <source>Security Key Mismatch!</source>
        <translation>安全金鑰不符！</translation>
    </message>
    <message>
        <source> Client LAN Config </source>
        <translation> 播放器區域網路設定 </translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新 IP</translation>
    </message>
    <message>
        <source>IP Mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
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
        <translation> 播放器無線網路設定 </translation>
    </message>
    <message>
        <source>Enable WLAN</source>
        <translation>啟用無線網路</translation>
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
        <translation>頻道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>WDNS</source>
        <translation>無線網路 DNS</translation>
    </message>
    <message>
        <source>DEFKEY</source>
        <translation>預設金鑰</translation>
    </message>
    <message>
        <source>KEY%1</source>
        <translation>金鑰 %1</translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation>時間同步</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>日光節約時間</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>安全金鑰</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>金鑰</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新開機</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Time zone hours</source>
        <translation>時區（小時）</translation>
    </message>
    <message>
        <source>Time zone minutes</source>
        <translation>時區（分鐘）</translation>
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
        <translation>播放圖表：%1</translation>
    </message>
    <message>
        <source>Play time per file</source>
        <translation>各檔案的播放時間</translation>
    </message>
    <message>
        <source>Play time per day and client</source>
        <translation>每日各播放器的播放時間</translation>
    </message>
    <message>
        <source>Per file</source>
        <translation>依檔案</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>依日</translation>
    </message>
    <message>
        <source>Save as HTML...</source>
        <translation>另存為 HTML...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The HTML report could not be written to %1</source>
        <translation>無法將 HTML 報告寫入 %1</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>另存為 HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML 檔案 (*.html)</translation>
    </message>
</context>
<context>
    <name>corvane::CUpdateFWDlg</name>
    <message>
        <source>Update Client Firmware</source>
        <translation>更新播放器韌體</translation>
    </message>
    <message>
        <source>Single Client</source>
        <translation>單一播放器</translation>
    </message>
    <message>
        <source>Current Group</source>
        <translation>目前群組</translation>
    </message>
    <message>
        <source>Format Storage Device</source>
        <translation>格式化儲存裝置</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>Keep Panel.ini File</source>
        <translation>保留 Panel.ini 檔案</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>FDISK</source>
        <translation>FDISK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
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
        <translation>Socket 連接埠</translation>
    </message>
    <message>
        <source>New Firmware Path</source>
        <translation>新韌體路徑</translation>
    </message>
    <message>
        <source>Please make sure your clinet version is latter than 1.05,
or the function may not be supported!!</source>
        <translation>請確認播放器的版本高於 1.05，
否則可能不支援此功能！</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The firmware file could not be copied into the program folder of %1</source>
        <translation>無法將韌體檔案複製到 %1 的節目資料夾</translation>
    </message>
    <message>
        <source>tar &amp; fw file (*.tar *.fw *.FW)</source>
        <translation>tar &amp; fw 檔案 (*.tar *.fw *.FW)</translation>
    </message>
    <message>
        <source>Please select the firmware file!!</source>
        <translation>請選擇韌體檔案！</translation>
    </message>
    <message>
        <source>This function only support single client!!</source>
        <translation>此功能僅支援單一播放器！</translation>
    </message>
</context>
<context>
    <name>corvane::GroupPhaseModel</name>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>corvane::LogReportRun</name>
    <message>
        <source>Get Group Log Report</source>
        <translation>取得群組記錄報告</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Client connect error:
</source>
        <translation>用戶端連線錯誤:
</translation>
    </message>
    <message>
        <source>Security Mismatch:</source>
        <translation>安全金鑰不符:</translation>
    </message>
    <message>
        <source>Get Log Report!!</source>
        <translation>取得記錄報告！</translation>
    </message>
    <message>
        <source>Log Report File Report Error!!</source>
        <translation>無法建立記錄報告檔案！</translation>
    </message>
    <message>
        <source>%s not exist</source>
        <translation>%s 不存在</translation>
    </message>
    <message>
        <source>%s Security Key Mismatch </source>
        <translation>%s 安全金鑰不符 </translation>
    </message>
    <message>
        <source>%s Connect Error</source>
        <translation>%s 連線錯誤</translation>
    </message>
    <message>
        <source>Get Log Report Fail--IP:%s</source>
        <translation>取得記錄報告失敗--IP:%s</translation>
    </message>
    <message>
        <source>%s Get File Info Error</source>
        <translation>%s 取得檔案資訊錯誤</translation>
    </message>
    <message>
        <source>%s Get File Error</source>
        <translation>%s 取得檔案錯誤</translation>
    </message>
    <message>
        <source>Log file not found to parse!!</source>
        <translation>找不到要解析的記錄檔！</translation>
    </message>
    <message>
        <source>The log of %s holds a date or time that is not a local time: %s</source>
        <translation>%s 的記錄含有無法換算為本地時間的日期或時間: %s</translation>
    </message>
    <message>
        <source>Completed!!</source>
        <translation>已完成！</translation>
    </message>
    <message>
        <source>Play lines skipped (an end before its begin, or no such day or time): %1</source>
        <translation>略過的播放行（結束早於開始，或日期、時間不存在）：%1</translation>
    </message>
</context>
<context>
    <name>halyard</name>
    <message>
        <source>The web port can be changed in the Configuration dialog or as WEB_PORT in config.ini of the console folder.</source>
        <translation>網頁連接埠可在「設定」對話方塊中變更，或在主控台資料夾的 config.ini 中以 WEB_PORT 設定。</translation>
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
        <translation>訊息</translation>
    </message>
    <message>
        <source>The file can not be opened!</source>
        <translation>無法開啟檔案！</translation>
    </message>
    <message>
        <source>Start WEB Server at port %s with root is  %s false!</source>
        <translation>無法在連接埠 %s 啟動網頁伺服器（根目錄：%s）！</translation>
    </message>
    <message>
        <source>Will you delete this file?</source>
        <translation>確定要刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>Will you delete this group?</source>
        <translation>確定要刪除此群組嗎？</translation>
    </message>
    <message>
        <source>File type not support</source>
        <translation>不支援此檔案類型</translation>
    </message>
    <message>
        <source>The file is already in the library!</source>
        <translation>此檔案已在媒體庫中！</translation>
    </message>
    <message>
        <source>Please open or create a program first</source>
        <translation>請先開啟或建立節目</translation>
    </message>
    <message>
        <source>The program is not exist</source>
        <translation>節目不存在</translation>
    </message>
    <message>
        <source>The Program is already exist,do you  cover it?</source>
        <translation>節目已存在，要覆寫嗎？</translation>
    </message>
    <message>
        <source>Config failed</source>
        <translation>設定失敗</translation>
    </message>
    <message>
        <source>Please enter corect IP format</source>
        <translation>請輸入正確的 IP 格式</translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation>請選擇群組</translation>
    </message>
    <message>
        <source>Please select a client</source>
        <translation>請選擇播放器</translation>
    </message>
    <message>
        <source>There are no items in the Event slot!!</source>
        <translation>事件時段中沒有任何項目！</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>儲存完成！</translation>
    </message>
    <message>
        <source>Create the program name file error</source>
        <translation>建立節目名稱檔案時發生錯誤</translation>
    </message>
    <message>
        <source>The program has been changed.Would you like to save it?</source>
        <translation>節目已變更，要儲存嗎？</translation>
    </message>
</context>
<context>
    <name>halyard::CAddClient</name>
    <message>
        <source>Add a new client</source>
        <translation>新增播放器</translation>
    </message>
    <message>
        <source>Default  (5001)</source>
        <translation>預設 (5001)</translation>
    </message>
    <message>
        <source>Forwarding Port (Advanced)</source>
        <translation>轉送連接埠（進階）</translation>
    </message>
    <message>
        <source>NetWork Config</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation>播放器設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Connection IP:</source>
        <translation>連線 IP：</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Socket Port:</source>
        <translation>Socket 連接埠：</translation>
    </message>
    <message>
        <source>Information (Optional)</source>
        <translation>資訊（選填）</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>別名：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>說明：</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>管理員：</translation>
    </message>
    <message>
        <source>TEL:</source>
        <translation>電話：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The Socket Port input value is out of range!</source>
        <translation>輸入的 Socket 連接埠超出範圍！</translation>
    </message>
    <message>
        <source>Can not connect to</source>
        <translation>無法連線到 </translation>
    </message>
</context>
<context>
    <name>halyard::CClientInfoDlg</name>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>說明：</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>管理員：</translation>
    </message>
    <message>
        <source>TEL:</source>
        <translation>電話：</translation>
    </message>
    <message>
        <source>Default  (5001)</source>
        <translation>預設 (5001)</translation>
    </message>
    <message>
        <source>Forwarding Port (Advanced)</source>
        <translation>轉送連接埠（進階）</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>The Socket Port input value is out of range!</source>
        <translation>輸入的 Socket 連接埠超出範圍！</translation>
    </message>
    <message>
        <source>Socket Port</source>
        <translation>Socket 連接埠</translation>
    </message>
</context>
<context>
    <name>halyard::CClientPanel</name>
    <message>
        <source>Clients</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Select a group</source>
        <translation>選擇群組</translation>
    </message>
    <message>
        <source>The groups of players</source>
        <translation>播放器群組</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Add Client</source>
        <translation>新增播放器</translation>
    </message>
    <message>
        <source>Add a player to the group</source>
        <translation>將播放器加入群組</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Remove the selected player from the group</source>
        <translation>從群組中移除選取的播放器</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Show the players&apos; addresses or names</source>
        <translation>顯示播放器的位址或名稱</translation>
    </message>
    <message>
        <source>ClientIp:</source>
        <translation>播放器 IP：</translation>
    </message>
    <message>
        <source>ClientName:</source>
        <translation>播放器名稱：</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>播放器設定</translation>
    </message>
    <message>
        <source>The player&apos;s network configuration</source>
        <translation>播放器的網路設定</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Show the player&apos;s information</source>
        <translation>顯示播放器的資訊</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>播放器記錄</translation>
    </message>
    <message>
        <source>Get the player&apos;s play-log report</source>
        <translation>取得播放器的播放記錄報告</translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation>請選擇群組</translation>
    </message>
    <message>
        <source>You have to select a client!!</source>
        <translation>請先選擇播放器！</translation>
    </message>
    <message>
        <source>Get Client Log</source>
        <translation>取得播放器記錄</translation>
    </message>
    <message>
        <source>No Client in this Group</source>
        <translation>此群組中沒有播放器</translation>
    </message>
    <message>
        <source>Delete this client!?</source>
        <translation>確定要刪除此播放器嗎？</translation>
    </message>
    <message>
        <source>Can not connect to</source>
        <translation>無法連線到 </translation>
    </message>
    <message>
        <source>please select a program</source>
        <translation>請選擇節目</translation>
    </message>
    <message>
        <source>Delete this group !?</source>
        <translation>確定要刪除此群組嗎？</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>Watch every player of every group and show the fleet view</source>
        <translation>監視所有群組的所有播放器並顯示裝置總覽</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Clients of the group</source>
        <translation>群組的用戶端</translation>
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
        <translation>根目錄／網頁連接埠</translation>
    </message>
    <message>
        <source>Root Directory : </source>
        <translation>根目錄： </translation>
    </message>
    <message>
        <source>Web Port : </source>
        <translation>網頁連接埠： </translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Vexo uses this port for communication with server and clients. This port must be free and availabe for remote clients.</source>
        <translation>Vexo 使用此連接埠與伺服器及播放器通訊。此連接埠必須未被其他程式佔用，且遠端播放器必須能夠連線。</translation>
    </message>
    <message>
        <source># If you are using a firewall, ensure that your firwall don&apos;t block the required port! You might need to set a rule to allow the port to be available.</source>
        <translation># 若您使用防火牆，請確認防火牆沒有封鎖所需的連接埠！您可能需要新增規則來開放此連接埠。</translation>
    </message>
    <message>
        <source># If you use a router, make sure that your router forwards the required ports to your local IP!</source>
        <translation># 若您使用路由器，請確認路由器已將所需的連接埠轉送到您的本機 IP！</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Communication Security</source>
        <translation>通訊安全</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>安全金鑰</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <source>RS232 Config.</source>
        <translation>RS232 設定</translation>
    </message>
    <message>
        <source>RS232 Config.: the RS232 index editor of the open program</source>
        <translation>RS232 設定：開啟中節目的 RS232 索引編輯器</translation>
    </message>
    <message>
        <source>Client Config Export</source>
        <translation>匯出播放器設定</translation>
    </message>
    <message>
        <source>FW Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Local Host IP  (Default)</source>
        <translation>本機 IP（預設）</translation>
    </message>
    <message>
        <source>IP Forwarding (Advanced)</source>
        <translation>IP 轉送（進階）</translation>
    </message>
    <message>
        <source>Http Server IP</source>
        <translation>HTTP 伺服器 IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Warring: Do not accept empty character!</source>
        <translation>警告：不可為空白！</translation>
    </message>
    <message>
        <source>Warring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error: The security key limit of 8 character!</source>
        <translation>錯誤：安全金鑰最多只能有 8 個字元！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The setting successfully</source>
        <translation>設定成功</translation>
    </message>
    <message>
        <source>Error: The security key could not be stored in its protected form!</source>
        <translation>錯誤：無法以加密保護的形式儲存安全金鑰！</translation>
    </message>
    <message>
        <source>Chart Files(*.jpg)</source>
        <translation>圖片檔案(*.jpg)</translation>
    </message>
    <message>
        <source>Get Image Info error</source>
        <translation>無法取得圖片資訊</translation>
    </message>
    <message>
        <source>information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>The Width must be less than 720,height must less than 480</source>
        <translation>寬度必須小於 720，高度必須小於 480</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Create logo.ini file error</source>
        <translation>建立 logo.ini 檔案時發生錯誤</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
</context>
<context>
    <name>halyard::CConsoleDlg</name>
    <message>
        <source>New group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>New group: create a group and its program</source>
        <translation>新增群組：建立群組及其節目</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Change the administrator password</source>
        <translation>變更管理員密碼</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Configuration: web port, workspace folder and security key of the console</source>
        <translation>設定：主控台的網頁連接埠、工作資料夾與安全金鑰</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save the open program</source>
        <translation>儲存開啟中的節目</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update: publish the open program to the players of its group</source>
        <translation>更新：將開啟中的節目發布到所屬群組的播放器</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Quit Vexodesk</source>
        <translation>結束 Vexodesk</translation>
    </message>
    <message>
        <source>Program Dir:</source>
        <translation>節目目錄：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Database Dir:</source>
        <translation>資料庫目錄：</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>總大小：</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>節目</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move playing file up</source>
        <translation>將播放檔案上移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete the playing file</source>
        <translation>刪除播放檔案</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move playing file down</source>
        <translation>將播放檔案下移</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>Event Slot</source>
        <translation>事件時段</translation>
    </message>
    <message>
        <source>Edit the group</source>
        <translation>編輯群組</translation>
    </message>
    <message>
        <source>Delete the group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>Get group log reports</source>
        <translation>取得群組播放記錄報告</translation>
    </message>
    <message>
        <source>Get clients status</source>
        <translation>取得播放器狀態</translation>
    </message>
    <message>
        <source>File server log</source>
        <translation>檔案伺服器日誌</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>無操作</translation>
    </message>
</context>
<context>
    <name>halyard::CConsoleModel</name>
    <message>
        <source> Update All</source>
        <translation> 全部更新</translation>
    </message>
    <message>
        <source> Instant Message</source>
        <translation> 即時訊息</translation>
    </message>
    <message>
        <source> Change to Instant Message Mode </source>
        <translation> 已切換為即時訊息模式 </translation>
    </message>
    <message>
        <source> Change to Update Mode </source>
        <translation> 已切換為更新模式 </translation>
    </message>
    <message>
        <source>Are you sure to quit Vexo!?</source>
        <translation>確定要結束 Vexo 嗎？</translation>
    </message>
</context>
<context>
    <name>halyard::CDLGBLISTADD</name>
    <message>
        <source>Repeat :</source>
        <translation>重複次數：</translation>
    </message>
    <message>
        <source>1 time</source>
        <translation>1 次</translation>
    </message>
    <message>
        <source>2 times</source>
        <translation>2 次</translation>
    </message>
    <message>
        <source>3 times</source>
        <translation>3 次</translation>
    </message>
    <message>
        <source>4 times</source>
        <translation>4 次</translation>
    </message>
    <message>
        <source>5 times</source>
        <translation>5 次</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環播放</translation>
    </message>
</context>
<context>
    <name>halyard::CDlgBlistEdit</name>
    <message>
        <source>Repeat:</source>
        <translation>重複次數：</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環播放</translation>
    </message>
    <message>
        <source>Dialog Blist Edit</source>
        <translation>編輯事件</translation>
    </message>
</context>
<context>
    <name>halyard::CDlgDeleteDlist</name>
    <message>
        <source>Do you want to delete the last event list?</source>
        <translation>要刪除最後一個事件清單嗎？</translation>
    </message>
    <message>
        <source>Warning: All play list of last event will be removed.</source>
        <translation>警告：最後一個事件的所有播放清單都將被移除。</translation>
    </message>
    <message>
        <source>Delete last event</source>
        <translation>刪除最後一個事件</translation>
    </message>
</context>
<context>
    <name>halyard::CExportConfigDlg</name>
    <message>
        <source>Export Client Config File</source>
        <translation>匯出播放器設定檔</translation>
    </message>
    <message>
        <source> Client LAN Config </source>
        <translation> 播放器區域網路設定 </translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新 IP</translation>
    </message>
    <message>
        <source>IP Mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>WLAN Config.</source>
        <translation>無線網路設定</translation>
    </message>
    <message>
        <source>Enable WLAN</source>
        <translation>啟用無線網路</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>金鑰 %1</translation>
    </message>
    <message>
        <source>WDNS</source>
        <translation>無線網路 DNS</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>KEY%1</source>
        <translation>金鑰 %1</translation>
    </message>
    <message>
        <source>DEFKEY</source>
        <translation>預設金鑰</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>安全金鑰</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Save Config to Local Drive</source>
        <translation>將設定儲存到本機磁碟</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Saving Path</source>
        <translation>儲存路徑</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>The empty security key is not acceptable if security is enable</source>
        <translation>啟用安全性時，安全金鑰不可為空白</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Export OK!!</source>
        <translation>匯出完成！</translation>
    </message>
    <message>
        <source>
setkey was not found in the console folder or the installed data folder: copy the player&apos;s setkey tool into %1 by hand.</source>
        <translation>
在主控台資料夾及安裝資料夾中都找不到 setkey：請手動將播放器的 setkey 工具複製到 %1。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Time Zone hours</source>
        <translation>時區（小時）</translation>
    </message>
    <message>
        <source>Time Zone minutes</source>
        <translation>時區（分鐘）</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
</context>
<context>
    <name>halyard::CFleetModel</name>
    <message>
        <source>down since %1</source>
        <translation>自 %1 起離線</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>用戶端</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>起始時間</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>最後回應</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
</context>
<context>
    <name>halyard::CFleetView</name>
    <message>
        <source>Fleet watch</source>
        <translation>裝置監視</translation>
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
        <translation>未在監視</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史</translation>
    </message>
    <message>
        <source>Watching: first round...</source>
        <translation>監視中: 第一輪...</translation>
    </message>
    <message>
        <source>Round %1 at %2 (%3 s): %4 players, %5 down</source>
        <translation>第 %1 輪 (%2，%3 秒): %4 個播放器，%5 個離線</translation>
    </message>
    <message>
        <source>Player down</source>
        <translation>播放器離線</translation>
    </message>
    <message>
        <source>Player back</source>
        <translation>播放器恢復</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 沒有回應</translation>
    </message>
    <message>
        <source>%1 answers again: %2</source>
        <translation>%1 重新回應: %2</translation>
    </message>
    <message>
        <source>%1 players down, %2 back</source>
        <translation>%1 個播放器離線，%2 個恢復</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>播放器群</translation>
    </message>
    <message>
        <source>Players of the fleet</source>
        <translation>所有播放器</translation>
    </message>
</context>
<context>
    <name>halyard::CMediaLibrary</name>
    <message>
        <source>Media library</source>
        <translation>媒體庫</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Show the video clips of the library</source>
        <translation>顯示媒體庫中的影片</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Show the pictures of the library</source>
        <translation>顯示媒體庫中的圖片</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Show the text messages of the library</source>
        <translation>顯示媒體庫中的文字訊息</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>ModifyTime:</source>
        <translation>修改時間：</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Turn the previewed picture counterclockwise</source>
        <translation>將預覽的圖片逆時針旋轉</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Turn the previewed picture clockwise</source>
        <translation>將預覽的圖片順時針旋轉</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Keep the turned picture in the library</source>
        <translation>將旋轉後的圖片儲存到媒體庫</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>新增(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;New Message</source>
        <translation>新增訊息(&amp;N)</translation>
    </message>
    <message>
        <source>ALL Media (*.avi *.vob *.mpg *.mpeg *.mp3 *.mp4 *.divx);;*.mpg;*.mpeg;*.m2p (*.mpg *.mpeg *.m2p);;*.mp3;*.mp4 (*.mp3 *.mp4);;*.vob;*.avi (*.vob *.avi);;divx Files (*.divx *.xvid);;All Files(*.*) (*)</source>
        <translation>所有媒體 (*.avi *.vob *.mpg *.mpeg *.mp3 *.mp4 *.divx);;*.mpg;*.mpeg;*.m2p (*.mpg *.mpeg *.m2p);;*.mp3;*.mp4 (*.mp3 *.mp4);;*.vob;*.avi (*.vob *.avi);;divx 檔案 (*.divx *.xvid);;所有檔案(*.*) (*)</translation>
    </message>
    <message>
        <source>Chart Files(*.jpg;*.bmp) (*.jpg *.bmp)</source>
        <translation>圖片檔案(*.jpg;*.bmp) (*.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Chart Files(*.txt) (*.txt)</source>
        <translation>文字檔案(*.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>正在複製 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>媒體庫：可播放的影片、圖片與訊息</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>檔案來源</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>媒體庫</translation>
    </message>
</context>
<context>
    <name>halyard::CMsgEditorDlg</name>
    <message>
        <source>Message Text Editor</source>
        <translation>訊息文字編輯器</translation>
    </message>
    <message>
        <source>Message File Name</source>
        <translation>訊息檔案名稱</translation>
    </message>
    <message>
        <source>Message context</source>
        <translation>訊息內容</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please key-in the file name</source>
        <translation>請輸入檔案名稱</translation>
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
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Motion Detect Control</source>
        <translation>移動偵測控制</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延遲時間</translation>
    </message>
    <message>
        <source>Delay Time_2</source>
        <translation>延遲時間 2</translation>
    </message>
    <message>
        <source>(Min. 20 Sec)</source>
        <translation>（最少 20 秒）</translation>
    </message>
    <message>
        <source>Group Layout</source>
        <translation>群組版面配置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Line %1 of newProCon.ini has fewer than 15 fields; the layouts from it on are not offered.</source>
        <translation>newProCon.ini 第 %1 行的欄位少於 15 個；從該行起的版面配置將不會列出。</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <translation>版面 %1</translation>
    </message>
</context>
<context>
    <name>halyard::MediaFacts</name>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 位元組</translation>
    </message>
    <message>
        <source>Original name: %1</source>
        <translation>原始名稱: %1</translation>
    </message>
    <message>
        <source>Stored as: %1</source>
        <translation>儲存名稱: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>類型: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>大小: %1</translation>
    </message>
    <message>
        <source>Resolution: %1 × %2</source>
        <translation>解析度: %1 × %2</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>時長: %1</translation>
    </message>
</context>
<context>
    <name>halyard::MediaLibraryStore</name>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>open file failure</source>
        <translation>開啟檔案失敗</translation>
    </message>
    <message>
        <source>open file default</source>
        <translation>開啟檔案失敗</translation>
    </message>
    <message>
        <source>Bit Rate over %1 is too high to play!</source>
        <translation>位元率超過 %1，過高而無法播放！</translation>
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
        <translation> 不存在，將從清單中移除</translation>
    </message>
    <message>
        <source> is not exist,so it will be clear from list</source>
        <translation> 不存在，將從清單中移除</translation>
    </message>
    <message>
        <source>Can&apos;t open the image file!</source>
        <translation>無法開啟圖片檔案！</translation>
    </message>
    <message>
        <source>The picture size is over the limation 1300x1200</source>
        <translation>圖片尺寸超過 1300x1200 的限制</translation>
    </message>
    <message>
        <source>Can&apos;t find the message file!</source>
        <translation>找不到訊息檔案！</translation>
    </message>
    <message>
        <source>Video Format not Supported</source>
        <translation>不支援此視訊格式</translation>
    </message>
    <message>
        <source>The Video Format may not be supported!</source>
        <translation>此視訊格式可能不受支援！</translation>
    </message>
    <message>
        <source>The Audio Format is not supported(PCM)!</source>
        <translation>不支援此音訊格式（PCM）！</translation>
    </message>
    <message>
        <source>Create temporary file error!!</source>
        <translation>建立暫存檔案時發生錯誤！</translation>
    </message>
    <message>
        <source>These files of the media library belong to no record; they were kept:</source>
        <translation>媒體庫中的下列檔案不屬於任何記錄，已保留：</translation>
    </message>
    <message>
        <source>The library&apos;s index already holds record 99999, the last number it can give; delete records no longer needed before adding more.</source>
        <translation>媒體庫索引已有編號 99999 的記錄，這是能給出的最後一個編號；請先刪除不再需要的記錄再新增。</translation>
    </message>
</context>
<context>
    <name>halyard::NewProgramForm</name>
    <message>
        <source>the size of name is too long</source>
        <translation>名稱過長</translation>
    </message>
    <message>
        <source>Unaccept character &apos;%1&apos;</source>
        <translation>不允許使用字元「%1」</translation>
    </message>
    <message>
        <source>You must input of the greater than 20 value!</source>
        <translation>請輸入大於 20 的數值！</translation>
    </message>
    <message>
        <source>Please input a name or your name too short!</source>
        <translation>請輸入名稱，或名稱過短！</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be created in %2.</source>
        <translation>無法在 %2 中建立節目「%1」。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is used by another program. Please choose another name.</source>
        <translation>名稱「%1」已被其他節目使用，請另選名稱。</translation>
    </message>
    <message>
        <source>The layout %1 has no usable line in newProCon.ini.</source>
        <translation>newProCon.ini 中沒有版面配置 %1 的可用行。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be renamed to &quot;%2&quot;.</source>
        <translation>無法將節目「%1」重新命名為「%2」。</translation>
    </message>
</context>
<context>
    <name>halyard::PlayListEntries</name>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>重複次數：</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>full</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕播放</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>轉場效果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Write From</source>
        <translation>捲動方向</translation>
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
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>How often the selected video entry plays in a row</source>
        <translation>選取的影片項目連續播放的次數</translation>
    </message>
    <message>
        <source>Volume of the selected video entry, 0 to 100</source>
        <translation>選取的影片項目的音量（0 到 100）</translation>
    </message>
    <message>
        <source>Play the selected video entry on the whole screen</source>
        <translation>以全螢幕播放選取的影片項目</translation>
    </message>
    <message>
        <source>Transition of the selected picture entry</source>
        <translation>選取的圖片項目的轉場效果</translation>
    </message>
    <message>
        <source>Display time of the selected picture entry, in seconds</source>
        <translation>選取的圖片項目的顯示時間（秒）</translation>
    </message>
    <message>
        <source>Direction in which the selected message entry scrolls</source>
        <translation>選取的訊息項目的捲動方向</translation>
    </message>
    <message>
        <source>Speed of the selected message entry</source>
        <translation>選取的訊息項目的捲動速度</translation>
    </message>
    <message>
        <source>How often the selected message entry plays in a row</source>
        <translation>選取的訊息項目連續播放的次數</translation>
    </message>
    <message>
        <source>Settings of the selected play-list entry</source>
        <translation>選取的播放清單項目的設定</translation>
    </message>
    <message>
        <source>Blind Right/Left</source>
        <translation>百葉窗（左右）</translation>
    </message>
    <message>
        <source>Blind Top/Bottom</source>
        <translation>百葉窗（上下）</translation>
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
        <translation>媒體資料庫中沒有此檔案</translation>
    </message>
    <message>
        <source>information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Unaccept string character!</source>
        <translation>包含無效的字元！</translation>
    </message>
    <message>
        <source>Please input a number between 0 to 100!</source>
        <translation>請輸入 0 到 100 之間的數值！</translation>
    </message>
</context>
<context>
    <name>halyard::PlayListEntryRules</name>
    <message>
        <source>The file not exist in media database</source>
        <translation>媒體資料庫中沒有此檔案</translation>
    </message>
    <message>
        <source>information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Please down scale this picture to fit size:Max HxW&lt;512*768</source>
        <translation>請縮小此圖片以符合尺寸：最大 高x寬&lt;512*768</translation>
    </message>
    <message>
        <source>Please down scale this picture to fit size:Max HxW&lt;1300*1200</source>
        <translation>請縮小此圖片以符合尺寸：最大 高x寬&lt;1300*1200</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File size is over than 500K,please down scale this picture</source>
        <translation>檔案大小超過 500K，請縮小此圖片</translation>
    </message>
    <message>
        <source>Unaccept string character!</source>
        <translation>包含無效的字元！</translation>
    </message>
    <message>
        <source>You must input of the greater than 10 value!</source>
        <translation>請輸入 10 以上的數值！</translation>
    </message>
</context>
<context>
    <name>halyard::ProgramEditor</name>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Please Select the Group</source>
        <translation>請選擇群組</translation>
    </message>
    <message>
        <source>The events of the program</source>
        <translation>節目的事件</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add an event to the program</source>
        <translation>在節目中新增事件</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit the selected event</source>
        <translation>編輯選取的事件</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete the selected event</source>
        <translation>刪除選取的事件</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Show a clock on the players&apos; screens</source>
        <translation>在播放器畫面上顯示時鐘</translation>
    </message>
    <message>
        <source>Update the players&apos; programs or send them instant messages</source>
        <translation>更新播放器的節目，或傳送即時訊息給播放器</translation>
    </message>
    <message>
        <source>Select a group to open its schedule</source>
        <translation>選擇群組以開啟其排程</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Drop media from the library here to play it in the selected slot</source>
        <translation>將媒體庫中的媒體拖放到這裡，即可在選取的時段中播放</translation>
    </message>
    <message>
        <source>Update Message Mode Not Allow To Edit The Group!</source>
        <translation>即時訊息模式下不允許編輯群組！</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>Event Slot</source>
        <translation>事件時段</translation>
    </message>
    <message>
        <source>Please select the event</source>
        <translation>請選擇事件</translation>
    </message>
    <message>
        <source>The schedule of %1: click a slot to show its play-lists, right-click to add, edit or delete a slot</source>
        <translation>%1 的排程：按一下時段顯示其播放清單，按右鍵可新增、編輯或刪除時段</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program name: only letters, digits and _, 2 to 30 of them.</source>
        <translation>「%1」不是程式名稱：只能使用字母、數字和 _，共 2 到 30 個。</translation>
    </message>
    <message>
        <source>Slot kind</source>
        <translation>時段類型</translation>
    </message>
    <message>
        <source>Events of the program</source>
        <translation>節目的事件</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Schedule timeline</source>
        <translation>排程時間軸</translation>
    </message>
    <message>
        <source>Weekly days</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Video play-list</source>
        <translation>影片播放清單</translation>
    </message>
    <message>
        <source>Picture play-list</source>
        <translation>圖片播放清單</translation>
    </message>
    <message>
        <source>Message play-list</source>
        <translation>訊息播放清單</translation>
    </message>
</context>
<context>
    <name>halyard::StatusMarks</name>
    <message>
        <source>playing</source>
        <translation>播放中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>security key refused</source>
        <translation>安全金鑰被拒絕</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>未知狀態</translation>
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
        <translation>自訂設定</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Gap to border</source>
        <translation>與邊緣的距離</translation>
    </message>
    <message>
        <source>X-Position</source>
        <translation>X 座標</translation>
    </message>
    <message>
        <source>Y-Position</source>
        <translation>Y 座標</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Alpha Blending</source>
        <translation>Alpha 混合</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>新增圖片</translation>
    </message>
    <message>
        <source>Pic Files (*.jpg *.bmp)</source>
        <translation>圖片檔案 (*.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>rs232::CRS232Dlg</name>
    <message>
        <source>RS232 Index Editor</source>
        <translation>RS232 索引編輯器</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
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
        <translation>寬</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Client IP</source>
        <translation>播放器 IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <source>RS232 Client ID</source>
        <translation>RS232 播放器 ID</translation>
    </message>
    <message>
        <source>Dis-connect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Copying the picture...</source>
        <translation>正在複製圖片...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>RS232 indexes</source>
        <translation>RS232 索引</translation>
    </message>
</context>
</TS>
