#!/bin/sh
mount -t ext2 /dev/ide/host0/bus0/target0/lun0/part1 /mnt/storage
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini IPADDR 192.168.0.128
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini NETMASK 255.255.255.0
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini GATEWAY 192.168.0.1
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini DNS 192.168.0.1
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini WLANON n
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini WIPADDR 192.168.252.249
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini WNETMASK 255.255.255.0
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini WGATEWAY 192.168.1.254
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini WDNS 192.168.1.1
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini MODE managed
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini ESSID default
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini CHANNEL 6
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini WEP n
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini KEY1 0123456789
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini KEY2 0123456789
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini KEY3 0123456789
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini KEY4 0123456789
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini DEFKEY 1
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini TIMEZONE 0
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini SECURITYENABLE n
/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini SECURITYKEY ''
sync
mount /dev/mtdblock/4 /mnt/cramfs/
cd /mnt/cramfs/
./init
