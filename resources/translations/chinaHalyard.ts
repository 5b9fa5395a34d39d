<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CSchedule</name>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Default slot</source>
        <translation>默认时段</translation>
    </message>
    <message>
        <source>Time slot %1</source>
        <translation>时段 %1</translation>
    </message>
</context>
<context>
    <name>CTimeSlotDlg</name>
    <message>
        <source>Time Slot</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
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
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Playing Mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>名称：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>小时数必须小于 24</translation>
    </message>
    <message>
        <source>The minute value must be smaller than 60</source>
        <translation>分钟数必须小于 60</translation>
    </message>
    <message>
        <source>The second value must be smaller than 60</source>
        <translation>秒数必须小于 60</translation>
    </message>
    <message>
        <source>The time your selected is not correct!</source>
        <translation>所选时间不正确！</translation>
    </message>
</context>
<context>
    <name>corvane</name>
    <message>
        <source>Error: File or directory is not found!</source>
        <translation>错误：找不到文件或目录！</translation>
    </message>
    <message>
        <source>Error: The file can not be created!</source>
        <translation>错误：无法创建文件！</translation>
    </message>
    <message>
        <source>Error:The file of &quot;%s&quot;  can not be opened !</source>
        <translation>错误：无法打开文件“%s”！</translation>
    </message>
    <message>
        <source>Error: The file can not be written!</source>
        <translation>错误：无法写入文件！</translation>
    </message>
    <message>
        <source>A client named &quot;%s&quot; has been found in this group. Create it anyway?</source>
        <translation>此分组中已有名为“%s”的播放器。仍要创建吗？</translation>
    </message>
    <message>
        <source>The IP of a client is found to be the same. Create it anyway?</source>
        <translation>已有播放器使用相同的 IP。仍要创建吗？</translation>
    </message>
    <message>
        <source>Error: Such a  group doesn&apos;t exist !</source>
        <translation>错误：该分组不存在！</translation>
    </message>
    <message>
        <source>The file of &quot;slist&quot;  can not be opened!</source>
        <translation>无法打开文件“slist”！</translation>
    </message>
    <message>
        <source>The file of slist&apos;s format is wrong!</source>
        <translation>slist 文件格式错误！</translation>
    </message>
    <message>
        <source>Can not add the time slot!</source>
        <translation>无法添加时段！</translation>
    </message>
    <message>
        <source>The time your selected is not correct!</source>
        <translation>所选时间不正确！</translation>
    </message>
    <message>
        <source>Can not delete the time slot!</source>
        <translation>无法删除时段！</translation>
    </message>
    <message>
        <source>Vexodesk</source>
        <translation>Vexodesk</translation>
    </message>
    <message>
        <source>The value of %s is wrong!</source>
        <translation>%s 的值有误！</translation>
    </message>
    <message>
        <source>Setting successful!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>The vaule of %s could not be empty!</source>
        <translation>%s 的值不能为空！</translation>
    </message>
    <message>
        <source>Please input your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>The length of the password should be 6 characters at least!</source>
        <translation>密码长度至少为 6 个字符！</translation>
    </message>
    <message>
        <source>Please input new password.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message>
        <source>The new password should be the same!</source>
        <translation>两次输入的新密码必须一致！</translation>
    </message>
    <message>
        <source>The Old password is wrong!</source>
        <translation>旧密码错误！</translation>
    </message>
    <message>
        <source>The last time you logged onto the system is</source>
        <translation>您上次登录系统的时间是</translation>
    </message>
    <message>
        <source>File transfer complete!</source>
        <translation>文件传输完成！</translation>
    </message>
    <message>
        <source>Can not connect to client %s !</source>
        <translation>无法连接到播放器 %s！</translation>
    </message>
    <message>
        <source>Setting false!</source>
        <translation>设置失败！</translation>
    </message>
    <message>
        <source>The Clinet is rebooting!</source>
        <translation>播放器正在重启！</translation>
    </message>
    <message>
        <source>The client time is   : %s
</source>
        <translation>播放器时间：%s
</translation>
    </message>
    <message>
        <source>The server time is : %s
</source>
        <translation>服务器时间：%s
</translation>
    </message>
    <message>
        <source>To synchronize the client time and server time?</source>
        <translation>是否将播放器时间与服务器时间同步？</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>The client time has been successfully set!</source>
        <translation>播放器时间设置成功！</translation>
    </message>
    <message>
        <source>The time of the client can not be changed!</source>
        <translation>无法更改播放器时间！</translation>
    </message>
    <message>
        <source>The client can not be rebooted!</source>
        <translation>无法重启播放器！</translation>
    </message>
    <message>
        <source>The password is wrong!!</source>
        <translation>密码错误！！</translation>
    </message>
    <message>
        <source>Please keyin the destination file or folder!</source>
        <translation>请输入目标文件或文件夹！</translation>
    </message>
    <message>
        <source>Operation failed!</source>
        <translation>操作失败！</translation>
    </message>
    <message>
        <source>The new password could not be saved.</source>
        <translation>无法保存新密码。</translation>
    </message>
</context>
<context>
    <name>corvane::CChangePasswdDlg</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Vexodesk: first start</source>
        <translation>Vexodesk：首次启动</translation>
    </message>
    <message>
        <source>This is the first start of the console: choose the administrator password (at least 6 characters).</source>
        <translation>这是控制台的首次启动：请设置管理员密码（至少 6 个字符）。</translation>
    </message>
</context>
<context>
    <name>corvane::CDspPassLogin</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please input administrator password</source>
        <translation>请输入管理员密码</translation>
    </message>
    <message>
        <source>Please select language</source>
        <translation>请选择语言</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>corvane::CDspProgressSingleDlg</name>
    <message>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
</context>
<context>
    <name>corvane::CDspTranGroupDlg</name>
    <message>
        <source>Transfer Groups</source>
        <translation>传输分组</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Players of the group</source>
        <translation>组的播放器</translation>
    </message>
</context>
<context>
    <name>corvane::CDspTransferDlg</name>
    <message>
        <source>Force to clear all contents before transfer</source>
        <translation>传输前强制清除所有内容</translation>
    </message>
    <message>
        <source>Single Client</source>
        <translation>单个播放器</translation>
    </message>
    <message>
        <source>Network Group</source>
        <translation>网络分组</translation>
    </message>
    <message>
        <source>Local Drive</source>
        <translation>本地磁盘</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Socket Port</source>
        <translation>通信端口</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Notice: Clear all media file!</source>
        <translation>注意：将清除所有媒体文件！</translation>
    </message>
    <message>
        <source>One group selected at least</source>
        <translation>请至少选择一个分组</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Instant Message Transfer Completed!</source>
        <translation>即时消息传输完成！</translation>
    </message>
    <message>
        <source>Transfer Instant Message</source>
        <translation>传输即时消息</translation>
    </message>
    <message>
        <source>Please insert the destination path!!</source>
        <translation>请输入目标路径！！</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在复制...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Replace it?</source>
        <translation>文件 %1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>Confirm File Replace</source>
        <translation>确认替换文件</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>复制已取消。</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>以下文件无法复制：
%1</translation>
    </message>
</context>
<context>
    <name>corvane::CExAddText</name>
    <message>
        <source>Set Font</source>
        <translation>设置字体</translation>
    </message>
    <message>
        <source>Set BgColor</source>
        <translation>设置背景色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>The width %1 pixels is over the limitation %2 pixels!</source>
        <translation>宽度 %1 像素超过了 %2 像素的上限！</translation>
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
        <translation>获取播放器日志</translation>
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
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>File Save Destination</source>
        <translation>文件保存位置</translation>
    </message>
    <message>
        <source>Log Reserve Duration</source>
        <translation>日志保留期限</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Reserve Day </source>
        <translation>保留天数 </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Get Log</source>
        <translation>获取日志</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Get Group playing log report</source>
        <translation>获取分组播放日志报表</translation>
    </message>
    <message>
        <source>Get Client %s playing log report</source>
        <translation>获取播放器 %s 的播放日志报表</translation>
    </message>
    <message>
        <source>Security Key Mismatch</source>
        <translation>安全密钥不匹配</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Can not connect!!</source>
        <translation>无法连接！！</translation>
    </message>
    <message>
        <source>Security Key Mismatch!</source>
        <translation>安全密钥不匹配！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setting Successfully!!</source>
        <translation>设置成功！！</translation>
    </message>
    <message>
        <source>Setting Fail!!</source>
        <translation>设置失败！！</translation>
    </message>
    <message>
        <source>Get Client Log Report</source>
        <translation>获取播放器日志报告</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>图表...</translation>
    </message>
    <message>
        <source>Reserve Day</source>
        <translation>保留天数</translation>
    </message>
</context>
<context>
    <name>corvane::CNetConfig</name>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>net mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>WLAN IP address</source>
        <translation>WLAN IP 地址</translation>
    </message>
    <message>
        <source>WLAN net mask</source>
        <translation>WLAN 子网掩码</translation>
    </message>
    <message>
        <source>WLAN gateway</source>
        <translation>WLAN 网关</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Key%1</source>
        <translation>密钥%1</translation>
    </message>
    <message>
        <source>Reboot with deleting all media contents!!?</source>
        <translation>是否重启并删除所有媒体内容？！</translation>
    </message>
</context>
<context>
    <name>corvane::CNetConfigDlg</name>
    <message>
        <source>Security Key Mismatch!</source>
        <translation>安全密钥不匹配！</translation>
    </message>
    <message>
        <source> Client LAN Config </source>
        <translation> 播放器 LAN 配置 </translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新 IP</translation>
    </message>
    <message>
        <source>IP Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source> Client WLAN Config </source>
        <translation> 播放器 WLAN 配置 </translation>
    </message>
    <message>
        <source>Enable WLAN</source>
        <translation>启用 WLAN</translation>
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
        <translation>信道</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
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
        <translation>时间同步</translation>
    </message>
    <message>
        <source>Daylight saving time</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>安全密钥</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Time zone hours</source>
        <translation>时区（小时）</translation>
    </message>
    <message>
        <source>Time zone minutes</source>
        <translation>时区（分钟）</translation>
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
        <translation>播放图表：%1</translation>
    </message>
    <message>
        <source>Play time per file</source>
        <translation>各文件的播放时间</translation>
    </message>
    <message>
        <source>Play time per day and client</source>
        <translation>每日各播放器的播放时间</translation>
    </message>
    <message>
        <source>Per file</source>
        <translation>按文件</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>按日</translation>
    </message>
    <message>
        <source>Save as HTML...</source>
        <translation>另存为 HTML...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The HTML report could not be written to %1</source>
        <translation>无法将 HTML 报表写入 %1</translation>
    </message>
    <message>
        <source>Save as HTML</source>
        <translation>另存为 HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html)</source>
        <translation>HTML 文件 (*.html)</translation>
    </message>
</context>
<context>
    <name>corvane::CUpdateFWDlg</name>
    <message>
        <source>Update Client Firmware</source>
        <translation>更新播放器固件</translation>
    </message>
    <message>
        <source>Single Client</source>
        <translation>单个播放器</translation>
    </message>
    <message>
        <source>Current Group</source>
        <translation>当前分组</translation>
    </message>
    <message>
        <source>Format Storage Device</source>
        <translation>格式化存储设备</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Keep Panel.ini File</source>
        <translation>保留 Panel.ini 文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>FDISK</source>
        <translation>FDISK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <translation>通信端口</translation>
    </message>
    <message>
        <source>New Firmware Path</source>
        <translation>新固件路径</translation>
    </message>
    <message>
        <source>Please make sure your clinet version is latter than 1.05,
or the function may not be supported!!</source>
        <translation>请确认播放器版本高于 1.05，
否则可能不支持此功能！！</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The firmware file could not be copied into the program folder of %1</source>
        <translation>无法将固件文件复制到 %1 的节目文件夹</translation>
    </message>
    <message>
        <source>tar &amp; fw file (*.tar *.fw *.FW)</source>
        <translation>tar &amp; fw 文件 (*.tar *.fw *.FW)</translation>
    </message>
    <message>
        <source>Please select the firmware file!!</source>
        <translation>请选择固件文件！！</translation>
    </message>
    <message>
        <source>This function only support single client!!</source>
        <translation>此功能仅支持单个播放器！！</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>corvane::LogReportRun</name>
    <message>
        <source>Get Group Log Report</source>
        <translation>获取组日志报告</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Client connect error:
</source>
        <translation>客户端连接错误:
</translation>
    </message>
    <message>
        <source>Security Mismatch:</source>
        <translation>安全密钥不匹配:</translation>
    </message>
    <message>
        <source>Get Log Report!!</source>
        <translation>获取日志报告！！</translation>
    </message>
    <message>
        <source>Log Report File Report Error!!</source>
        <translation>无法创建日志报告文件！！</translation>
    </message>
    <message>
        <source>%s not exist</source>
        <translation>%s 不存在</translation>
    </message>
    <message>
        <source>%s Security Key Mismatch </source>
        <translation>%s 安全密钥不匹配 </translation>
    </message>
    <message>
        <source>%s Connect Error</source>
        <translation>%s 连接错误</translation>
    </message>
    <message>
        <source>Get Log Report Fail--IP:%s</source>
        <translation>获取日志报告失败--IP:%s</translation>
    </message>
    <message>
        <source>%s Get File Info Error</source>
        <translation>%s 获取文件信息错误</translation>
    </message>
    <message>
        <source>%s Get File Error</source>
        <translation>%s 获取文件错误</translation>
    </message>
    <message>
        <source>Log file not found to parse!!</source>
        <translation>找不到要解析的日志文件！！</translation>
    </message>
    <message>
        <source>The log of %s holds a date or time that is not a local time: %s</source>
        <translation>%s 的日志含有无法换算为本地时间的日期或时间: %s</translation>
    </message>
    <message>
        <source>Completed!!</source>
        <translation>已完成！！</translation>
    </message>
    <message>
        <source>Play lines skipped (an end before its begin, or no such day or time): %1</source>
        <translation>跳过的播放行（结束早于开始，或日期、时间不存在）：%1</translation>
    </message>
</context>
<context>
    <name>halyard</name>
    <message>
        <source>The web port can be changed in the Configuration dialog or as WEB_PORT in config.ini of the console folder.</source>
        <translation>可在“配置”对话框中更改 Web 端口，也可在控制台文件夹的 config.ini 中修改 WEB_PORT。</translation>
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
        <translation>消息</translation>
    </message>
    <message>
        <source>The file can not be opened!</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>Start WEB Server at port %s with root is  %s false!</source>
        <translation>在端口 %s 启动 WEB 服务器（根目录为 %s）失败！</translation>
    </message>
    <message>
        <source>Will you delete this file?</source>
        <translation>确定要删除此文件吗？</translation>
    </message>
    <message>
        <source>Will you delete this group?</source>
        <translation>确定要删除此分组吗？</translation>
    </message>
    <message>
        <source>File type not support</source>
        <translation>不支持该文件类型</translation>
    </message>
    <message>
        <source>The file is already in the library!</source>
        <translation>该文件已在媒体库中！</translation>
    </message>
    <message>
        <source>Please open or create a program first</source>
        <translation>请先打开或新建节目</translation>
    </message>
    <message>
        <source>The program is not exist</source>
        <translation>节目不存在</translation>
    </message>
    <message>
        <source>The Program is already exist,do you  cover it?</source>
        <translation>节目已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Config failed</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Please enter corect IP format</source>
        <translation>请输入正确的 IP 格式</translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation>请选择分组</translation>
    </message>
    <message>
        <source>Please select a client</source>
        <translation>请选择播放器</translation>
    </message>
    <message>
        <source>There are no items in the Event slot!!</source>
        <translation>事件时段中没有任何项目！！</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Create the program name file error</source>
        <translation>创建节目名称文件出错</translation>
    </message>
    <message>
        <source>The program has been changed.Would you like to save it?</source>
        <translation>节目已更改，是否保存？</translation>
    </message>
</context>
<context>
    <name>halyard::CAddClient</name>
    <message>
        <source>Add a new client</source>
        <translation>添加新播放器</translation>
    </message>
    <message>
        <source>Default  (5001)</source>
        <translation>默认 (5001)</translation>
    </message>
    <message>
        <source>Forwarding Port (Advanced)</source>
        <translation>转发端口（高级）</translation>
    </message>
    <message>
        <source>NetWork Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Client Configuration</source>
        <translation>播放器配置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Connection IP:</source>
        <translation>连接 IP：</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Socket Port:</source>
        <translation>通信端口：</translation>
    </message>
    <message>
        <source>Information (Optional)</source>
        <translation>信息（可选）</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>别名：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>管理员：</translation>
    </message>
    <message>
        <source>TEL:</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The Socket Port input value is out of range!</source>
        <translation>通信端口的输入值超出范围！</translation>
    </message>
    <message>
        <source>Can not connect to</source>
        <translation>无法连接到 </translation>
    </message>
</context>
<context>
    <name>halyard::CClientInfoDlg</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>管理员：</translation>
    </message>
    <message>
        <source>TEL:</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>Default  (5001)</source>
        <translation>默认 (5001)</translation>
    </message>
    <message>
        <source>Forwarding Port (Advanced)</source>
        <translation>转发端口（高级）</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The Socket Port input value is out of range!</source>
        <translation>通信端口的输入值超出范围！</translation>
    </message>
    <message>
        <source>Socket Port</source>
        <translation>通信端口</translation>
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
        <translation>选择分组</translation>
    </message>
    <message>
        <source>The groups of players</source>
        <translation>播放器分组</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Add Client</source>
        <translation>添加播放器</translation>
    </message>
    <message>
        <source>Add a player to the group</source>
        <translation>向分组添加播放器</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remove the selected player from the group</source>
        <translation>从分组中移除所选播放器</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Show the players&apos; addresses or names</source>
        <translation>显示播放器的地址或名称</translation>
    </message>
    <message>
        <source>ClientIp:</source>
        <translation>播放器 IP：</translation>
    </message>
    <message>
        <source>ClientName:</source>
        <translation>播放器名称：</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>播放器配置</translation>
    </message>
    <message>
        <source>The player&apos;s network configuration</source>
        <translation>播放器的网络配置</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Show the player&apos;s information</source>
        <translation>显示播放器信息</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>播放器日志</translation>
    </message>
    <message>
        <source>Get the player&apos;s play-log report</source>
        <translation>获取播放器的播放日志报表</translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation>请选择分组</translation>
    </message>
    <message>
        <source>You have to select a client!!</source>
        <translation>请选择一个播放器！！</translation>
    </message>
    <message>
        <source>Get Client Log</source>
        <translation>获取播放器日志</translation>
    </message>
    <message>
        <source>No Client in this Group</source>
        <translation>此分组中没有播放器</translation>
    </message>
    <message>
        <source>Delete this client!?</source>
        <translation>确定要删除此播放器吗？！</translation>
    </message>
    <message>
        <source>Can not connect to</source>
        <translation>无法连接到 </translation>
    </message>
    <message>
        <source>please select a program</source>
        <translation>请选择节目</translation>
    </message>
    <message>
        <source>Delete this group !?</source>
        <translation>确定要删除此分组吗？！</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Watch every player of every group and show the fleet view</source>
        <translation>监视所有组的所有播放器并显示设备总览</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Clients of the group</source>
        <translation>组的客户端</translation>
    </message>
</context>
<context>
    <name>halyard::CConfig</name>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Root/Web Port</source>
        <translation>根目录/Web 端口</translation>
    </message>
    <message>
        <source>Root Directory : </source>
        <translation>根目录：</translation>
    </message>
    <message>
        <source>Web Port : </source>
        <translation>Web 端口：</translation>
    </message>
    <message>
        <source>(2000~65535)</source>
        <translation>(2000~65535)</translation>
    </message>
    <message>
        <source>Vexo uses this port for communication with server and clients. This port must be free and availabe for remote clients.</source>
        <translation>Vexo 使用此端口与服务器和播放器通信。此端口必须未被占用，并且远程播放器可以访问。</translation>
    </message>
    <message>
        <source># If you are using a firewall, ensure that your firwall don&apos;t block the required port! You might need to set a rule to allow the port to be available.</source>
        <translation># 如果使用了防火墙，请确保防火墙没有阻止所需端口！可能需要添加一条规则来放行该端口。</translation>
    </message>
    <message>
        <source># If you use a router, make sure that your router forwards the required ports to your local IP!</source>
        <translation># 如果使用了路由器，请确保路由器将所需端口转发到本机 IP！</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Communication Security</source>
        <translation>通信安全</translation>
    </message>
    <message>
        <source>Security Key</source>
        <translation>安全密钥</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <source>RS232 Config.</source>
        <translation>RS232 配置</translation>
    </message>
    <message>
        <source>RS232 Config.: the RS232 index editor of the open program</source>
        <translation>RS232 配置：当前节目的 RS232 索引编辑器</translation>
    </message>
    <message>
        <source>Client Config Export</source>
        <translation>导出播放器配置</translation>
    </message>
    <message>
        <source>FW Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Local Host IP  (Default)</source>
        <translation>本机 IP（默认）</translation>
    </message>
    <message>
        <source>IP Forwarding (Advanced)</source>
        <translation>IP 转发（高级）</translation>
    </message>
    <message>
        <source>Http Server IP</source>
        <translation>HTTP 服务器 IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Warring: Do not accept empty character!</source>
        <translation>警告：不能为空！</translation>
    </message>
    <message>
        <source>Warring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error: The security key limit of 8 character!</source>
        <translation>错误：安全密钥最多 8 个字符！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The setting successfully</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>Error: The security key could not be stored in its protected form!</source>
        <translation>错误：无法以受保护的形式保存安全密钥！</translation>
    </message>
    <message>
        <source>Chart Files(*.jpg)</source>
        <translation>图片文件(*.jpg)</translation>
    </message>
    <message>
        <source>Get Image Info error</source>
        <translation>获取图片信息出错</translation>
    </message>
    <message>
        <source>information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The Width must be less than 720,height must less than 480</source>
        <translation>宽度必须小于 720，高度必须小于 480</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Create logo.ini file error</source>
        <translation>创建 logo.ini 文件出错</translation>
    </message>
    <message>
        <source>Vexo</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>halyard::CConsoleDlg</name>
    <message>
        <source>New group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>New group: create a group and its program</source>
        <translation>新建分组：创建分组及其节目</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Change the administrator password</source>
        <translation>修改管理员密码</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Configuration: web port, workspace folder and security key of the console</source>
        <translation>配置：控制台的 Web 端口、工作区文件夹和安全密钥</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the open program</source>
        <translation>保存当前节目</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update: publish the open program to the players of its group</source>
        <translation>更新：将当前节目发布到其分组的播放器</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Quit Vexodesk</source>
        <translation>退出 Vexodesk</translation>
    </message>
    <message>
        <source>Program Dir:</source>
        <translation>节目目录：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Database Dir:</source>
        <translation>数据库目录：</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move playing file up</source>
        <translation>上移播放文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the playing file</source>
        <translation>删除播放文件</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move playing file down</source>
        <translation>下移播放文件</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Event Slot</source>
        <translation>事件时段</translation>
    </message>
    <message>
        <source>Edit the group</source>
        <translation>编辑分组</translation>
    </message>
    <message>
        <source>Delete the group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Get group log reports</source>
        <translation>获取分组日志报告</translation>
    </message>
    <message>
        <source>Get clients status</source>
        <translation>获取播放器状态</translation>
    </message>
    <message>
        <source>File server log</source>
        <translation>文件服务器日志</translation>
    </message>
    <message>
        <source>No action</source>
        <translation>无操作</translation>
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
        <translation> 即时消息</translation>
    </message>
    <message>
        <source> Change to Instant Message Mode </source>
        <translation> 切换到即时消息模式 </translation>
    </message>
    <message>
        <source> Change to Update Mode </source>
        <translation> 切换到更新模式 </translation>
    </message>
    <message>
        <source>Are you sure to quit Vexo!?</source>
        <translation>确定要退出 Vexo 吗？！</translation>
    </message>
</context>
<context>
    <name>halyard::CDLGBLISTADD</name>
    <message>
        <source>Repeat :</source>
        <translation>重复：</translation>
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
        <translation>循环</translation>
    </message>
</context>
<context>
    <name>halyard::CDlgBlistEdit</name>
    <message>
        <source>Repeat:</source>
        <translation>重复：</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Dialog Blist Edit</source>
        <translation>编辑事件</translation>
    </message>
</context>
<context>
    <name>halyard::CDlgDeleteDlist</name>
    <message>
        <source>Do you want to delete the last event list?</source>
        <translation>是否删除最后一个事件列表？</translation>
    </message>
    <message>
        <source>Warning: All play list of last event will be removed.</source>
        <translation>警告：最后一个事件的所有播放列表都将被删除。</translation>
    </message>
    <message>
        <source>Delete last event</source>
        <translation>删除最后一个事件</translation>
    </message>
</context>
<context>
    <name>halyard::CExportConfigDlg</name>
    <message>
        <source>Export Client Config File</source>
        <translation>导出播放器配置文件</translation>
    </message>
    <message>
        <source> Client LAN Config </source>
        <translation> 播放器 LAN 配置 </translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新 IP</translation>
    </message>
    <message>
        <source>IP Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>WLAN Config.</source>
        <translation>WLAN 配置</translation>
    </message>
    <message>
        <source>Enable WLAN</source>
        <translation>启用 WLAN</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>密钥 %1</translation>
    </message>
    <message>
        <source>WDNS</source>
        <translation>WDNS</translation>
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
        <translation>信道</translation>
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
        <translation>安全密钥</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Save Config to Local Drive</source>
        <translation>将配置保存到本地磁盘</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Saving Path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>The empty security key is not acceptable if security is enable</source>
        <translation>启用通信安全时，安全密钥不能为空</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Export OK!!</source>
        <translation>导出成功！！</translation>
    </message>
    <message>
        <source>
setkey was not found in the console folder or the installed data folder: copy the player&apos;s setkey tool into %1 by hand.</source>
        <translation>
在控制台文件夹和安装数据文件夹中均未找到 setkey：请手动将播放器的 setkey 工具复制到 %1。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Time Zone hours</source>
        <translation>时区（小时）</translation>
    </message>
    <message>
        <source>Time Zone minutes</source>
        <translation>时区（分钟）</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>halyard::CFleetModel</name>
    <message>
        <source>down since %1</source>
        <translation>自 %1 起离线</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>起始时间</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>最后应答</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
</context>
<context>
    <name>halyard::CFleetView</name>
    <message>
        <source>Fleet watch</source>
        <translation>设备监视</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Not watching</source>
        <translation>未在监视</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Watching: first round...</source>
        <translation>监视中: 第一轮...</translation>
    </message>
    <message>
        <source>Round %1 at %2 (%3 s): %4 players, %5 down</source>
        <translation>第 %1 轮 (%2，%3 秒): %4 个播放器，%5 个离线</translation>
    </message>
    <message>
        <source>Player down</source>
        <translation>播放器离线</translation>
    </message>
    <message>
        <source>Player back</source>
        <translation>播放器恢复</translation>
    </message>
    <message>
        <source>%1 does not answer</source>
        <translation>%1 没有应答</translation>
    </message>
    <message>
        <source>%1 answers again: %2</source>
        <translation>%1 重新应答: %2</translation>
    </message>
    <message>
        <source>%1 players down, %2 back</source>
        <translation>%1 个播放器离线，%2 个恢复</translation>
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
        <translation>媒体库</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Show the video clips of the library</source>
        <translation>显示媒体库中的视频</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Show the pictures of the library</source>
        <translation>显示媒体库中的图片</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Show the text messages of the library</source>
        <translation>显示媒体库中的文字消息</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>ModifyTime:</source>
        <translation>修改时间：</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>逆时针</translation>
    </message>
    <message>
        <source>Turn the previewed picture counterclockwise</source>
        <translation>将预览图片逆时针旋转</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Turn the previewed picture clockwise</source>
        <translation>将预览图片顺时针旋转</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Keep the turned picture in the library</source>
        <translation>将旋转后的图片保存到媒体库</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;New Message</source>
        <translation>新建消息(&amp;N)</translation>
    </message>
    <message>
        <source>ALL Media (*.avi *.vob *.mpg *.mpeg *.mp3 *.mp4 *.divx);;*.mpg;*.mpeg;*.m2p (*.mpg *.mpeg *.m2p);;*.mp3;*.mp4 (*.mp3 *.mp4);;*.vob;*.avi (*.vob *.avi);;divx Files (*.divx *.xvid);;All Files(*.*) (*)</source>
        <translation>所有媒体 (*.avi *.vob *.mpg *.mpeg *.mp3 *.mp4 *.divx);;*.mpg;*.mpeg;*.m2p (*.mpg *.mpeg *.m2p);;*.mp3;*.mp4 (*.mp3 *.mp4);;*.vob;*.avi (*.vob *.avi);;divx 文件 (*.divx *.xvid);;所有文件(*.*) (*)</translation>
    </message>
    <message>
        <source>Chart Files(*.jpg;*.bmp) (*.jpg *.bmp)</source>
        <translation>图片文件(*.jpg;*.bmp) (*.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Chart Files(*.txt) (*.txt)</source>
        <translation>文本文件(*.txt) (*.txt)</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>正在复制 %1</translation>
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
        <translation>媒体库：待播放的视频、图片和文字消息</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>文件来源</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Media library</source>
        <translation>媒体库</translation>
    </message>
</context>
<context>
    <name>halyard::CMsgEditorDlg</name>
    <message>
        <source>Message Text Editor</source>
        <translation>消息文本编辑器</translation>
    </message>
    <message>
        <source>Message File Name</source>
        <translation>消息文件名</translation>
    </message>
    <message>
        <source>Message context</source>
        <translation>消息内容</translation>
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
        <translation>请输入文件名</translation>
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
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Motion Detect Control</source>
        <translation>移动侦测控制</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延迟时间</translation>
    </message>
    <message>
        <source>Delay Time_2</source>
        <translation>延迟时间 2</translation>
    </message>
    <message>
        <source>(Min. 20 Sec)</source>
        <translation>（最少 20 秒）</translation>
    </message>
    <message>
        <source>Group Layout</source>
        <translation>分组布局</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>newProCon.ini 第 %1 行的字段少于 15 个；从该行起的布局将不可选。</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <translation>布局 %1</translation>
    </message>
</context>
<context>
    <name>halyard::MediaFacts</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Original name: %1</source>
        <translation>原始名称: %1</translation>
    </message>
    <message>
        <source>Stored as: %1</source>
        <translation>存储名: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>类型: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>大小: %1</translation>
    </message>
    <message>
        <source>Resolution: %1 × %2</source>
        <translation>分辨率: %1 × %2</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>时长: %1</translation>
    </message>
</context>
<context>
    <name>halyard::MediaLibraryStore</name>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>open file failure</source>
        <translation>打开文件失败</translation>
    </message>
    <message>
        <source>open file default</source>
        <translation>打开文件出错</translation>
    </message>
    <message>
        <source>Bit Rate over %1 is too high to play!</source>
        <translation>码率超过 %1，过高无法播放！</translation>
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
        <translation> 不存在，将从列表中清除</translation>
    </message>
    <message>
        <source> is not exist,so it will be clear from list</source>
        <translation> 不存在，将从列表中清除</translation>
    </message>
    <message>
        <source>Can&apos;t open the image file!</source>
        <translation>无法打开图片文件！</translation>
    </message>
    <message>
        <source>The picture size is over the limation 1300x1200</source>
        <translation>图片尺寸超过 1300x1200 的限制</translation>
    </message>
    <message>
        <source>Can&apos;t find the message file!</source>
        <translation>找不到消息文件！</translation>
    </message>
    <message>
        <source>Video Format not Supported</source>
        <translation>不支持该视频格式</translation>
    </message>
    <message>
        <source>The Video Format may not be supported!</source>
        <translation>该视频格式可能不受支持！</translation>
    </message>
    <message>
        <source>The Audio Format is not supported(PCM)!</source>
        <translation>不支持该音频格式（PCM）！</translation>
    </message>
    <message>
        <source>Create temporary file error!!</source>
        <translation>创建临时文件出错！！</translation>
    </message>
    <message>
        <source>These files of the media library belong to no record; they were kept:</source>
        <translation>媒体库中的以下文件不属于任何记录，已保留：</translation>
    </message>
    <message>
        <source>The library&apos;s index already holds record 99999, the last number it can give; delete records no longer needed before adding more.</source>
        <translation>媒体库索引已有编号 99999 的记录，这是能给出的最后一个编号；请先删除不再需要的记录再添加。</translation>
    </message>
</context>
<context>
    <name>halyard::NewProgramForm</name>
    <message>
        <source>the size of name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>Unaccept character &apos;%1&apos;</source>
        <translation>不允许使用字符“%1”</translation>
    </message>
    <message>
        <source>You must input of the greater than 20 value!</source>
        <translation>请输入大于 20 的数值！</translation>
    </message>
    <message>
        <source>Please input a name or your name too short!</source>
        <translation>请输入名称，或名称过短！</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be created in %2.</source>
        <translation>无法在 %2 中创建节目“%1”。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is used by another program. Please choose another name.</source>
        <translation>名称“%1”已被其他节目使用，请另选一个名称。</translation>
    </message>
    <message>
        <source>The layout %1 has no usable line in newProCon.ini.</source>
        <translation>newProCon.ini 中没有布局 %1 的可用行。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; could not be renamed to &quot;%2&quot;.</source>
        <translation>无法将节目“%1”重命名为“%2”。</translation>
    </message>
</context>
<context>
    <name>halyard::PlayListEntries</name>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>重复：</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>full</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>切换效果</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Write From</source>
        <translation>滚动方向</translation>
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
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>How often the selected video entry plays in a row</source>
        <translation>所选视频条目连续播放的次数</translation>
    </message>
    <message>
        <source>Volume of the selected video entry, 0 to 100</source>
        <translation>所选视频条目的音量，0 到 100</translation>
    </message>
    <message>
        <source>Play the selected video entry on the whole screen</source>
        <translation>全屏播放所选视频条目</translation>
    </message>
    <message>
        <source>Transition of the selected picture entry</source>
        <translation>所选图片条目的切换效果</translation>
    </message>
    <message>
        <source>Display time of the selected picture entry, in seconds</source>
        <translation>所选图片条目的显示时间（秒）</translation>
    </message>
    <message>
        <source>Direction in which the selected message entry scrolls</source>
        <translation>所选消息条目的滚动方向</translation>
    </message>
    <message>
        <source>Speed of the selected message entry</source>
        <translation>所选消息条目的速度</translation>
    </message>
    <message>
        <source>How often the selected message entry plays in a row</source>
        <translation>所选消息条目连续播放的次数</translation>
    </message>
    <message>
        <source>Settings of the selected play-list entry</source>
        <translation>所选播放列表条目的设置</translation>
    </message>
    <message>
        <source>Blind Right/Left</source>
        <translation>百叶窗（左右）</translation>
    </message>
    <message>
        <source>Blind Top/Bottom</source>
        <translation>百叶窗（上下）</translation>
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
        <translation>媒体数据库中不存在该文件</translation>
    </message>
    <message>
        <source>information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unaccept string character!</source>
        <translation>包含不可接受的字符！</translation>
    </message>
    <message>
        <source>Please input a number between 0 to 100!</source>
        <translation>请输入 0 到 100 之间的数值！</translation>
    </message>
</context>
<context>
    <name>halyard::PlayListEntryRules</name>
    <message>
        <source>The file not exist in media database</source>
        <translation>媒体数据库中不存在该文件</translation>
    </message>
    <message>
        <source>information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please down scale this picture to fit size:Max HxW&lt;512*768</source>
        <translation>请缩小此图片以符合尺寸：最大 HxW&lt;512*768</translation>
    </message>
    <message>
        <source>Please down scale this picture to fit size:Max HxW&lt;1300*1200</source>
        <translation>请缩小此图片以符合尺寸：最大 HxW&lt;1300*1200</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File size is over than 500K,please down scale this picture</source>
        <translation>文件大小超过 500K，请缩小此图片</translation>
    </message>
    <message>
        <source>Unaccept string character!</source>
        <translation>包含不可接受的字符！</translation>
    </message>
    <message>
        <source>You must input of the greater than 10 value!</source>
        <translation>必须输入大于 10 的值！</translation>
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
        <translation>请选择分组</translation>
    </message>
    <message>
        <source>The events of the program</source>
        <translation>节目的事件</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add an event to the program</source>
        <translation>向节目添加事件</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit the selected event</source>
        <translation>编辑所选事件</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the selected event</source>
        <translation>删除所选事件</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Show a clock on the players&apos; screens</source>
        <translation>在播放器屏幕上显示时钟</translation>
    </message>
    <message>
        <source>Update the players&apos; programs or send them instant messages</source>
        <translation>更新播放器的节目，或向播放器发送即时消息</translation>
    </message>
    <message>
        <source>Select a group to open its schedule</source>
        <translation>选择分组以打开其排程</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Drop media from the library here to play it in the selected slot</source>
        <translation>将媒体从媒体库拖放到此处，即可在所选时段播放</translation>
    </message>
    <message>
        <source>Update Message Mode Not Allow To Edit The Group!</source>
        <translation>即时消息模式下不允许编辑分组！</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Event Slot</source>
        <translation>事件时段</translation>
    </message>
    <message>
        <source>Please select the event</source>
        <translation>请选择事件</translation>
    </message>
    <message>
        <source>The schedule of %1: click a slot to show its play-lists, right-click to add, edit or delete a slot</source>
        <translation>%1 的日程：单击时段显示其播放列表，右键单击可添加、编辑或删除时段</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program name: only letters, digits and _, 2 to 30 of them.</source>
        <translation>“%1”不是程序名：只能使用字母、数字和 _，共 2 到 30 个。</translation>
    </message>
    <message>
        <source>Slot kind</source>
        <translation>时段类型</translation>
    </message>
    <message>
        <source>Events of the program</source>
        <translation>节目的事件</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Schedule timeline</source>
        <translation>日程时间轴</translation>
    </message>
    <message>
        <source>Weekly days</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Video play-list</source>
        <translation>视频播放列表</translation>
    </message>
    <message>
        <source>Picture play-list</source>
        <translation>图片播放列表</translation>
    </message>
    <message>
        <source>Message play-list</source>
        <translation>消息播放列表</translation>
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
        <translation>未连接</translation>
    </message>
    <message>
        <source>security key refused</source>
        <translation>安全密钥被拒绝</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>未知状态</translation>
    </message>
</context>
<context>
    <name>rs232::CAddIndexDlg</name>
    <message>
        <source>Simple Setting</source>
        <translation>简单设置</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>自定义设置</translation>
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
        <translation>添加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Gap to border</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>X-Position</source>
        <translation>X 坐标</translation>
    </message>
    <message>
        <source>Y-Position</source>
        <translation>Y 坐标</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Pic Files (*.jpg *.bmp)</source>
        <translation>图片文件 (*.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>rs232::CRS232Dlg</name>
    <message>
        <source>RS232 Index Editor</source>
        <translation>RS232 索引编辑器</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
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
        <translation>宽</translation>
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
        <translation>端口</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>RS232 Client ID</source>
        <translation>RS232 播放器 ID</translation>
    </message>
    <message>
        <source>Dis-connect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Copying the picture...</source>
        <translation>正在复制图片...</translation>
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
